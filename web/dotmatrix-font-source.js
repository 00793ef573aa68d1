// The fonts the page draws characters from: the font files the user opened
// (PSF, .psf.gz, BDF, TTF, OTF, TTC), in an order the user sets, each
// character taken from the first that has it, as `quorvane glyphs FONT
// FONT…` takes it; or, with no file open, the fonts of the system. The
// line that says which are in use, and the character field drawn onto the
// grid.
(function (page) {
  'use strict';

  const fonts = window.DotMatrixFonts;
  const sfnt = window.DotMatrixSfnt;
  const { $, showStatus, actionButton } = page;

  const NOT_A_FONT = '这不是可用的字体文件（PSF、BDF、TTF、OTF 或 TTC），字库和点阵都没有改动。';
  const UNREADABLE_OUTLINES = '浏览器无法读取这个字体的轮廓，字库和点阵都没有改动。';

  // The open font files, in the order characters are looked for:
  // { file, name, describe, glyphMaker, outline }, outline the loaded face
  // of a TrueType or OpenType font (null for a bitmap font).
  const fileFonts = [];

  function firstCharacter(text) {
    return Array.from(text)[0] || '';
  }

  // Returns a function from a code point to { grid, font }, font the name
  // of the font that gave the glyph (the file's name, as the map of
  // `quorvane glyphs` names it), or to null when no font in use has it.
  // The fonts' settings are read once, for a whole set.
  function glyphSource() {
    if (fileFonts.length === 0) {
      const make = page.outline.glyphMaker();
      const font = page.outline.label();
      return (codePoint) => {
        const grid = make(codePoint);
        return grid && { grid, font };
      };
    }
    const makers = fileFonts.map((entry) => [entry.name, entry.glyphMaker()]);
    return (codePoint) => {
      for (const [font, make] of makers) {
        const grid = make(codePoint);
        if (grid) return { grid, font };
      }
      return null;
    };
  }

  function fontLabel() {
    return fileFonts.length ? fileFonts.map((entry) => entry.name).join('、') : page.outline.label();
  }

  function showFontInUse() {
    let text = `正在使用：系统字体 ${page.outline.label()}`;
    if (fileFonts.length === 1) text = `正在使用：字体文件 ${fileFonts[0].describe}`;
    if (fileFonts.length > 1) {
      const list = fileFonts.map((entry) => entry.describe).join('、');
      text = `正在使用：字体文件 ${list}，每个字符取自其中第一个有它的字体`;
    }
    $('font-in-use').textContent = text;
  }

  function renderCharacter() {
    $('font-size-value').textContent = `${$('font-size').value} 点`;
    $('threshold-value').textContent = `${$('threshold').value}%`;
    const character = firstCharacter($('char').value);
    if (!character) {
      showStatus('render-status', '');
      return;
    }
    const codePoint = character.codePointAt(0);
    const glyph = glyphSource()(codePoint);
    if (!glyph) {
      const label = window.DotMatrixCharsets.codePointLabel(codePoint);
      const text = `字体 ${fontLabel()} 里没有“${character}”（${label}），点阵未改动。`;
      showStatus('render-status', text, 'error');
      return;
    }
    // With several fonts, which one drew it is worth knowing.
    showStatus('render-status', fileFonts.length > 1 ? `“${character}”取自 ${glyph.font}。` : '');
    page.grid.put(glyph.grid, codePoint, glyph.font);
  }

  async function fileBytes(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!fonts.isGzip(bytes)) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  // A TrueType or OpenType font (a collection's first font, the one the
  // command reads), loaded into the browser and drawn as a font of the
  // system is: { entry } or { error }.
  async function outlineFont(file, found) {
    let outline;
    try {
      await page.outline.loaded;
      outline = await page.outline.loadFontFile(found.face);
    } catch (error) {
      return { error: UNREADABLE_OUTLINES };
    }
    const family = found.name ? ` ${found.name}` : '';
    const kind = `${found.kind === 'OpenType' ? 'OpenType' : 'TrueType'}`;
    const opened =
      found.kind === 'TTC'
        ? `字体集合，共 ${found.faces} 个字体，用第一个${family}（同 quorvane glyphs）`
        : `${kind} 字体${family}`;
    const describe = found.kind === 'TTC' ? `${file.name}（字体集合第 1 个${family}）` : `${file.name}（${kind}）`;
    return {
      entry: {
        file,
        name: file.name,
        describe,
        opened: `${opened}，按字号和阈值绘制`,
        outline,
        glyphMaker: () => page.outline.glyphMaker(outline.family),
      },
    };
  }

  // A TrueType font with a bitmap strike of at most 8 x 8 (Misaki Gothic's
  // 8 x 8) is drawn from the strike, as the command draws it, dot for dot.
  function strikeFont(file, found) {
    const { font } = found.strike;
    const { width, height } = font;
    const family = found.name ? ` ${found.name}` : '';
    const collection = found.kind === 'TTC' ? `字体集合第 1 个字体${family}` : `TrueType 字体${family}`;
    return {
      entry: {
        file,
        name: file.name,
        describe: `${file.name}（TrueType 点阵，${width} × ${height} 点）`,
        opened: `${collection}的 ${width} × ${height} 点阵`,
        outline: null,
        glyphMaker: () => (codePoint) => font.glyphFor(codePoint),
      },
    };
  }

  function bitmapFont(file, font) {
    const { kind, width, height, characterCount } = font;
    return {
      entry: {
        file,
        name: file.name,
        describe: `${file.name}（${kind}，${width} × ${height} 点）`,
        opened: `${kind}，字形 ${width} × ${height} 点，${characterCount} 个字符`,
        outline: null,
        glyphMaker: () => (codePoint) => font.glyphFor(codePoint),
      },
    };
  }

  async function readFontFile(file) {
    let bytes;
    try {
      bytes = await fileBytes(file);
    } catch (error) {
      return { error: NOT_A_FONT };
    }
    if (sfnt.sfntKind(bytes)) {
      const found = sfnt.readSfnt(bytes);
      if (!found) return { error: NOT_A_FONT };
      if (!found.strike) return outlineFont(file, found);
      if (found.strike.tooLarge) return { error: fonts.tooLargeText(found.strike.tooLarge) };
      return strikeFont(file, found);
    }
    const result = fonts.readFont(bytes);
    if (result.error) return { error: result.error === fonts.NOT_A_FONT ? NOT_A_FONT : result.error };
    return bitmapFont(file, result.font);
  }

  const sameFile = (a, b) => a.name === b.name && a.size === b.size && a.lastModified === b.lastModified;

  // Each chosen file is added at the end of the list, in the order chosen;
  // one that cannot be used is named and changes nothing. Files chosen
  // while others are still being read wait their turn, so the list keeps
  // the order they were chosen in.
  let opening = Promise.resolve();
  function openFontFiles() {
    const input = $('font-file');
    const chosen = Array.from(input.files);
    input.value = '';
    opening = opening.then(() => addFontFiles(chosen));
  }

  async function addFontFiles(chosen) {
    if (chosen.length === 0) return;
    const said = [];
    let refused = false;
    for (const file of chosen) {
      if (fileFonts.some((entry) => sameFile(entry.file, file))) {
        said.push(`${file.name} 已在字体列表中。`);
        continue;
      }
      const result = await readFontFile(file);
      if (result.error) {
        refused = true;
        said.push(`无法打开 ${file.name}：${result.error}仍在用 ${fontLabel()}。`);
        continue;
      }
      fileFonts.push(result.entry);
      const place = fileFonts.length > 1 ? `排在第 ${fileFonts.length} 位，前面的字体没有的字符取自它。` : '';
      said.push(`已打开 ${file.name}：${result.entry.opened}。${place}`);
    }
    showStatus('font-file-status', said.join(' '), refused ? 'error' : 'ok');
    showFontSource();
    renderCharacter();
  }

  function closeFont(entry) {
    if (entry.outline) page.outline.unloadFontFile(entry.outline);
  }

  function closeAllFonts() {
    for (const entry of fileFonts.splice(0)) closeFont(entry);
    showStatus('font-file-status', '');
    showFontSource();
    renderCharacter();
    $('font-file').focus();
  }

  function removeFont(index) {
    const [entry] = fileFonts.splice(index, 1);
    closeFont(entry);
    showStatus('font-file-status', `已移除 ${entry.name}。`, 'ok');
    showFontSource();
    renderCharacter();
    const buttons = $('font-files').querySelectorAll('button[data-action="remove"]');
    (buttons[Math.min(index, buttons.length - 1)] || $('font-file')).focus();
  }

  // The moved font keeps the focus, on the button that moved it, and the
  // status says where it went.
  function moveFont(index, step) {
    const target = index + step;
    const entry = fileFonts[index];
    if (target < 0 || target >= fileFonts.length) {
      showStatus('font-file-status', `${entry.name} 已在第 ${index + 1} 位，无法再${step < 0 ? '上' : '下'}移。`);
      return;
    }
    [fileFonts[index], fileFonts[target]] = [fileFonts[target], fileFonts[index]];
    showStatus('font-file-status', `${entry.name} 已移到第 ${target + 1} 位（共 ${fileFonts.length} 个）。`, 'ok');
    showFontSource();
    renderCharacter();
    const action = step < 0 ? 'up' : 'down';
    $('font-files').querySelector(`button[data-action="${action}"][data-index="${target}"]`).focus();
  }

  // The list of open fonts, in order, each with buttons to move it up or
  // down and to remove it; their names say which font and where it stands,
  // so that no two controls share one.
  function showFontFiles() {
    const list = $('font-files');
    list.hidden = fileFonts.length < 1;
    list.replaceChildren(
      ...fileFonts.map((entry, index) => {
        const item = document.createElement('li');
        const name = document.createElement('span');
        name.className = 'font-name';
        name.textContent = entry.describe;
        const which = `第 ${index + 1} 个字体 ${entry.name}`;
        const buttons = document.createElement('span');
        buttons.className = 'actions';
        buttons.append(
          actionButton('上移', `${which} 上移`, 'up', index),
          actionButton('下移', `${which} 下移`, 'down', index),
          actionButton('移除', `移除${which}`, 'remove', index),
        );
        item.append(name, buttons);
        return item;
      }),
    );
  }

  function showFontSource() {
    const anyFile = fileFonts.length > 0;
    // The size and threshold draw outline fonts, files or the system's;
    // a list of bitmap fonts alone has no use for them.
    $('outline-settings').disabled = anyFile && !fileFonts.some((entry) => entry.outline);
    $('font-family').disabled = anyFile;
    $('font-name').disabled = anyFile;
    $('close-font').hidden = !anyFile;
    showFontFiles();
    showFontInUse();
  }

  function wire() {
    for (const id of ['char', 'font-size', 'threshold', 'bold']) {
      $(id).addEventListener('input', renderCharacter);
    }
    for (const id of ['font-family', 'font-name']) {
      $(id).addEventListener('input', () => {
        if (page.outline.choose()) renderCharacter();
      });
    }
    $('font-file').addEventListener('change', openFontFiles);
    $('close-font').addEventListener('click', closeAllFonts);
    const actions = { up: (i) => moveFont(i, -1), down: (i) => moveFont(i, 1), remove: removeFont };
    $('font-files').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-action]');
      if (button) actions[button.dataset.action](Number(button.dataset.index));
    });
    showFontSource();
    page.outline.loaded.then(() => {
      if (firstCharacter($('char').value)) renderCharacter();
    });
  }

  page.fontSource = { wire, glyphSource, showInUse: showFontInUse };
})(window.DotMatrixPage);
