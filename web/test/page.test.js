'use strict';
// The page in a real browser, opened from its file path with no network.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { closeBrowser } = require('./browser.js');
const {
  assertEntriesApart,
  hexLine,
  withPage,
  cell,
  line,
  litPicture,
  clickGlyph,
  chooseOptions,
  pasteLine,
  addToFont,
  fontNumbers,
  downloadFont,
  toolRecords,
} = require('./page-helpers.js');
const { GLYPHS, KNOWN, ROW_MSB, describeOptions } = require('./glyphs.js');

const TIMEOUT = { timeout: 60_000 };
test.after(closeBrowser);

test('clicking pixels gives the line, and each option changes it as the table says', TIMEOUT, async () => {
  await withPage(async (page) => {
    assert.equal(await line(page), '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await clickGlyph(page, GLYPHS.F);
    for (const [name, options, bytes] of KNOWN.filter(([name]) => name === 'F')) {
      await chooseOptions(page, options);
      assert.equal(await line(page), hexLine(bytes), `${name} ${describeOptions(options)}`);
    }
    // A second click turns a pixel off again.
    await chooseOptions(page, { scan: 'row', bitOrder: 'msb-first', polarity: 'lit-one' });
    await cell(page, 1, 1).click();
    assert.equal(await line(page), '0x00,0x3E,0x40,0x40,0x7C,0x40,0x40,0x00');
  });
});

test('dragging paints with the value of the first pixel touched', TIMEOUT, async () => {
  await withPage(async (page) => {
    const centre = async (row, col) => {
      const box = await cell(page, row, col).boundingBox();
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    const drag = async (from, to) => {
      await page.mouse.move(...(await centre(...from)));
      await page.mouse.down();
      await page.mouse.move(...(await centre(...to)), { steps: 12 });
      await page.mouse.up();
    };
    await drag([0, 0], [0, 7]);
    assert.equal(await line(page), '0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await drag([7, 0], [0, 0]);
    assert.equal(await line(page), '0xFF,0x80,0x80,0x80,0x80,0x80,0x80,0x80');
    // Starting on a lit pixel erases.
    await drag([0, 7], [0, 1]);
    assert.equal(await line(page), '0x80,0x80,0x80,0x80,0x80,0x80,0x80,0x80');
  });
});

test('the grid is used from the keyboard with a visible focus', TIMEOUT, async () => {
  await withPage(async (page) => {
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'grid');
    const focusRing = await page.$eval('#grid', (g) => getComputedStyle(g).outlineStyle);
    assert.notEqual(focusRing, 'none');
    assert.equal(await page.$eval('#grid', (g) => g.getAttribute('aria-activedescendant')), 'cell-0-0');

    await page.keyboard.press('Space');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'Enter', 'End', 'Space']) {
      await page.keyboard.press(key);
    }
    assert.equal(await line(page), '0x80,0x21,0x00,0x00,0x00,0x00,0x00,0x00');
    // The cursor stops at the edges.
    for (let i = 0; i < 10; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Home');
    await page.keyboard.press('Enter');
    assert.equal(await line(page), '0x80,0x21,0x00,0x00,0x00,0x00,0x00,0x80');
    assert.match(await page.$eval('#cell-7-0', (c) => c.className), /cursor/);
  });
});

test('clear, invert and shift change the whole bitmap', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    const steps = [
      ['#shift-right', '0x00,0x3F,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#shift-right', '0x00,0x1F,0x10,0x10,0x1F,0x10,0x10,0x00'],
      ['#shift-left', '0x00,0x3E,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#shift-up', '0x3E,0x20,0x20,0x3E,0x20,0x20,0x00,0x00'],
      ['#shift-down', '0x00,0x3E,0x20,0x20,0x3E,0x20,0x20,0x00'],
      ['#invert', '0xFF,0xC1,0xDF,0xDF,0xC1,0xDF,0xDF,0xFF'],
      ['#clear', '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00'],
    ];
    for (const [button, expected] of steps) {
      await page.click(button);
      assert.equal(await line(page), expected, button);
    }
  });
});

test('a pasted line shows on the grid under the current options and round-trips', TIMEOUT, async () => {
  await withPage(async (page) => {
    for (const [name, options, bytes] of KNOWN) {
      await chooseOptions(page, options);
      await pasteLine(page, hexLine(bytes).toLowerCase());
      const label = `${name} ${describeOptions(options)}`;
      assert.deepEqual(await litPicture(page), GLYPHS[name], label);
      assert.equal(await line(page), hexLine(bytes), label);
    }
  });
});

test('a line that is not eight bytes is refused and leaves the grid alone', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    for (const [bad, message] of [
      ['0x00,0x7E,0x81', /需要 8 个字节/],
      ['0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x100', /无法识别 '0x100'/],
    ]) {
      await pasteLine(page, bad);
      assert.match(await page.textContent('#paste-status'), message);
      assert.equal(await line(page), '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    }
  });
});

test('the copy button puts the line on the clipboard', TIMEOUT, async () => {
  await withPage(async (page, { context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await pasteLine(page, '0x3C,0x42,0x81,0x81,0xFF,0x81,0x81,0x00');
    await page.click('#copy');
    // The copy finishes after the click returns: wait for its answer.
    await page.waitForFunction(() => document.querySelector('#copy-status').textContent !== '');
    assert.match(await page.textContent('#copy-status'), /已复制/);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '0x3C,0x42,0x81,0x81,0xFF,0x81,0x81,0x00');
  });
});

test('a typed character is rendered onto the grid', TIMEOUT, async () => {
  await withPage(async (page) => {
    const litCells = async () =>
      (await litPicture(page)).flatMap((row, r) => row.flatMap((on, c) => (on ? [[r, c]] : [])));
    await page.selectOption('#font-family', { label: '等宽' });

    // A dash is a horizontal bar: one or two rows, several columns.
    await page.fill('#char', '—');
    const bar = await litCells();
    assert.ok(bar.length >= 3, JSON.stringify(bar));
    assert.ok(new Set(bar.map(([r]) => r)).size <= 2, JSON.stringify(bar));

    // A vertical bar: one or two columns, several rows.
    await page.fill('#char', '|');
    const stroke = await litCells();
    assert.ok(new Set(stroke.map(([r]) => r)).size >= 5, JSON.stringify(stroke));
    assert.ok(new Set(stroke.map(([, c]) => c)).size <= 2, JSON.stringify(stroke));

    // Only the first character counts, and a higher threshold lights no more.
    await page.fill('#char', 'H');
    const low = await litCells();
    await page.fill('#char', 'Hx');
    assert.deepEqual(await litCells(), low);
    await page.fill('#threshold', '90');
    const high = await litCells();
    assert.ok(high.length < low.length, `${high.length} < ${low.length}`);
    assert.ok(high.every(([r, c]) => low.some(([r2, c2]) => r === r2 && c === c2)));

    // The rendering can be tweaked by hand like any drawing.
    const before = await line(page);
    await cell(page, 0, 0).click();
    assert.notEqual(await line(page), before);
  });
});

test('the font list is edited, reordered and kept across a reload', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await addToFont(page, 10);
    assert.equal(await page.inputValue('#number'), '11');
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    await addToFont(page, 1);
    await pasteLine(page, '0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00');
    await addToFont(page, 2);
    assert.deepEqual(await fontNumbers(page), ['10', '1', '2']);
    // Each button shows its word and is named, for the mouse and for a
    // screen reader, with the entry it acts on.
    assert.deepEqual(
      await page.$$eval('#font-list li[data-number="10"] button', (buttons) =>
        buttons.map((button) => [button.textContent, button.title, button.getAttribute('aria-label')]),
      ),
      [
        ['编辑', '编辑字序号 10', '编辑字序号 10'],
        ['上移', '字序号 10 上移', '字序号 10 上移'],
        ['下移', '字序号 10 下移', '字序号 10 下移'],
        ['删除', '删除字序号 10', '删除字序号 10'],
      ],
    );

    for (const bad of ['0', '5120', 'abc', '']) {
      await addToFont(page, bad);
      assert.match(await page.textContent('#font-status'), /1 到 5119/, bad);
    }
    assert.deepEqual(await fontNumbers(page), ['10', '1', '2']);

    // The first entry cannot go up, nor the last down: nothing changes.
    await page.click('button[aria-label="字序号 10 上移"]');
    await page.click('button[aria-label="字序号 2 下移"]');
    assert.deepEqual(await fontNumbers(page), ['10', '1', '2']);

    await page.click('button[aria-label="字序号 1 上移"]');
    await page.click('button[aria-label="删除字序号 2"]');
    assert.deepEqual(await fontNumbers(page), ['1', '10']);

    // Editing loads the entry; adding its number again replaces it in place.
    await page.click('button[aria-label="编辑字序号 10"]');
    assert.equal(await page.inputValue('#number'), '10');
    assert.equal(await line(page), '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await cell(page, 7, 7).click();
    await page.click('#add');
    assert.deepEqual(await fontNumbers(page), ['1', '10']);
    assert.equal(
      await page.textContent('#font-list li[data-number="10"] .bytes'),
      '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x01',
    );

    await page.check('input[name="scan"][value="column"]');
    await page.reload();
    assert.deepEqual(await fontNumbers(page), ['1', '10']);
    assert.ok(await page.isChecked('input[name="scan"][value="column"]'));
    assert.equal(
      await page.textContent('#font-list li[data-number="10"] .bytes'),
      '0x00,0x7E,0x48,0x48,0x48,0x48,0x40,0x01',
    );

    page.once('dialog', (dialog) => dialog.accept());
    await page.click('#clear-list');
    assert.deepEqual(await fontNumbers(page), []);
    await page.reload();
    assert.deepEqual(await fontNumbers(page), []);
  });
});

test('entries whose bytes reach 0x00 and 0xFF are kept across a reload, byte for byte', TIMEOUT, async () => {
  const lines = [
    '0xFF,0x00,0x00,0x00,0x00,0x00,0x00,0x00', // a top row fully lit
    '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0xFF',
    '0x80,0x01,0x80,0x01,0x80,0x01,0x80,0x01',
    '0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF,0xFF',
    '0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00',
  ];
  await withPage(async (page) => {
    for (const [i, bytes] of lines.entries()) {
      await pasteLine(page, bytes);
      await addToFont(page, 5115 + i);
    }
    const expected = lines.map((bytes, i) => `${5115 + i}\n${bytes}\n`).join('');
    assert.equal(await downloadFont(page), expected);
    await page.reload();
    assert.equal(await downloadFont(page), expected);
  });
});

test('a downloaded font is turned by the tool into the right records', TIMEOUT, async () => {
  await withPage(async (page) => {
    await pasteLine(page, '0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00');
    await addToFont(page, 10);
    await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
    await addToFont(page, 1);
    await page.click('#clear');
    await addToFont(page, 5119);
    assert.equal(await page.inputValue('#number'), '5119');
    await page.click('button[aria-label="字序号 1 上移"]');

    const font = await downloadFont(page);
    // Both ways to use it are named, beside the button and after a download.
    for (const text of [await page.textContent('#download-hint'), await page.textContent('#font-status')]) {
      assert.ok(text.includes('quorvane < font.txt'), text);
      assert.ok(text.includes('quorvane --hex display.hex < font.txt'), text);
    }
    assert.equal(
      font,
      '1\n0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00\n' +
        '10\n0x00,0x7E,0x40,0x40,0x7C,0x40,0x40,0x00\n' +
        '5119\n0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00\n',
    );

    const records = toolRecords(font);
    // Character 1 fills 0000..0007, character 10 fills 0080..0087 and
    // character 5119, the last the tool takes, fills ffc8..ffcf.
    assert.deepEqual(records, [
      ':0100000000ff',
      ':010001007e80',
      ':01000200817c',
      ':01000300a557',
      ':01000400817a',
      ':010005009961',
      ':010006007e7b',
      ':0100070000f8',
      ':01008000007f',
      ':010081007e00',
      ':01008200403d',
      ':01008300403c',
      ':010084007cff',
      ':01008500403a',
      ':010086004039',
      ':010087000078',
      ':01ffc8000038',
      ':01ffc9000037',
      ':01ffca000036',
      ':01ffcb000035',
      ':01ffcc000034',
      ':01ffcd000033',
      ':01ffce000032',
      ':01ffcf000031',
    ]);

    // The file follows the options chosen when it is downloaded.
    await page.check('input[name="scan"][value="column"]');
    await page.check('input[name="bitOrder"][value="lsb-first"]');
    await page.check('input[name="polarity"][value="lit-zero"]');
    const columnFont = await downloadFont(page);
    assert.equal(columnFont.split('\n')[3], '0xFF,0x81,0xED,0xED,0xED,0xED,0xFD,0xFF');
  });
});

// The radio buttons as a person finds them, by the words beside them.
const LABELS = {
  scan: { row: '逐行', column: '逐列' },
  bitOrder: { 'msb-first': '顺向', 'lsb-first': '逆向' },
  polarity: { 'lit-one': '阴码', 'lit-zero': '阳码' },
};

test('each option, chosen by its label, gives the bytes the label promises', TIMEOUT, async () => {
  await withPage(async (page) => {
    await clickGlyph(page, GLYPHS.F);
    for (const [, options, bytes] of KNOWN.filter(([name]) => name === 'F')) {
      const labels = Object.entries(options).map(([name, value]) => LABELS[name][value]);
      for (const label of labels) await page.getByRole('radio', { name: label }).check();
      assert.equal(await line(page), hexLine(bytes), labels.join('/'));
    }
  });
});

// Reads a list preview back into a picture: the colour at each cell's centre.
async function previewPicture(page, number) {
  return page.$eval(`#font-list li[data-number="${number}"] canvas`, (canvas) => {
    const cell = canvas.width / 8;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return Array.from({ length: 8 }, (_, row) =>
      Array.from({ length: 8 }, (_, col) => {
        const at = (Math.floor((row + 0.5) * cell) * canvas.width + Math.floor((col + 0.5) * cell)) * 4;
        return pixels[at] > 200 && pixels[at + 3] === 255;
      }),
    );
  });
}

test('the font list keeps what was added, and its previews show it, whatever is drawn next', TIMEOUT, async () => {
  await withPage(async (page) => {
    const dot = hexLine(KNOWN.find(([name, options]) => name === 'dot' && options === ROW_MSB)[2]);
    const F = hexLine(KNOWN.find(([name, options]) => name === 'F' && options === ROW_MSB)[2]);
    await pasteLine(page, F);
    await addToFont(page, 1);
    await pasteLine(page, dot);
    await addToFont(page, 2);
    // Pixels changed in place on the grid, then the grid replaced whole.
    await cell(page, 1, 1).click();
    await cell(page, 7, 7).click();
    await page.click('#invert');
    await page.click('#shift-down');
    await page.click('#clear');
    await cell(page, 0, 0).click();

    assert.equal(await downloadFont(page), `1\n${F}\n2\n${dot}\n`);
    assert.equal(await page.textContent('#font-list li[data-number="1"] .bytes'), F);
    assert.deepEqual(await previewPicture(page, 1), GLYPHS.F);
    assert.deepEqual(await previewPicture(page, 2), GLYPHS.dot);
    // The preview shows the picture, not the bytes: the same under 逐列.
    await page.getByRole('radio', { name: '逐列' }).check();
    assert.deepEqual(await previewPicture(page, 1), GLYPHS.F);
  });
});

test('the page fits a 320 px wide screen', TIMEOUT, async () => {
  await withPage(
    async (page) => {
      await pasteLine(page, '0x00,0x7E,0x81,0xA5,0x81,0x99,0x7E,0x00');
      await addToFont(page, 1);
      await addToFont(page, 2);
      await assertEntriesApart(page);
      const overflow = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(overflow <= 320, `page is ${overflow} px wide`);
      const grid = await page.locator('#grid').boundingBox();
      assert.ok(grid.width >= 200 && grid.x >= 0 && grid.x + grid.width <= 320, JSON.stringify(grid));
    },
    { width: 320, height: 700 },
  );
});

// The families of the CJK fonts the Debian package recommends, as their
// files name them.
const RECOMMENDED_FAMILIES = {
  'fonts-noto-cjk': 'Noto Sans CJK SC',
  'fonts-wqy-microhei': 'WenQuanYi Micro Hei',
  'fonts-wqy-zenhei': 'WenQuanYi Zen Hei',
};

function recommendedFonts() {
  const cmake = fs.readFileSync(path.join(__dirname, '..', '..', 'packaging', 'linux_packages.cmake'), 'utf8');
  const recommends = /set\(CPACK_DEBIAN_PACKAGE_RECOMMENDS\s+"([^"]*)"\)/.exec(cmake);
  assert.ok(recommends, 'the package recommends nothing');
  // The alternatives of the recommended CJK fonts; what else the package
  // recommends (bash-completion) follows them after a comma.
  const fonts = recommends[1].split(',')[0];
  return fonts.split('|').map((name) => name.trim());
}

// The families fontconfig reads in the files an installed package holds.
function installedFamilies(packageName) {
  let files;
  try {
    files = execFileSync('dpkg', ['-L', packageName], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  } catch (error) {
    return null;
  }
  return files
    .split('\n')
    .filter((file) => /\.tt[cf]$/.test(file))
    .flatMap((file) => execFileSync('fc-query', ['-f', '%{family}\n', file], { encoding: 'utf8' }).split(/[,\n]/))
    .filter(Boolean);
}

test("the page's Chinese is drawn with a CJK font the package recommends", TIMEOUT, async () => {
  assert.deepEqual(recommendedFonts(), Object.keys(RECOMMENDED_FAMILIES));
  await withPage(async (page) => {
    const style = await page.$eval('body', (body) => getComputedStyle(body).fontFamily);
    for (const family of Object.values(RECOMMENDED_FAMILIES)) {
      assert.ok(style.includes(`"${family}"`), `${family} in ${style}`);
    }
    // Where one is installed, the heading's Chinese is drawn with it.
    const installed = Object.entries(RECOMMENDED_FAMILIES).filter(([name, family]) => {
      const families = installedFamilies(name);
      if (families) assert.ok(families.includes(family), `${name} holds ${families}`);
      return families;
    });
    if (installed.length === 0) return;
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: 'h1' });
    const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
    const used = fonts.map((font) => font.familyName);
    assert.ok(
      installed.some(([, family]) => used.includes(family)),
      `the heading is drawn with ${used.join(', ')}`,
    );
  });
});
