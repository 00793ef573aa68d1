// The fonts the page draws characters from: the font files the user opened
// (PSF, .psf.gz, BDF, TTF, OTF, TTC), in an order the user sets, each
// character taken from the first that has it, as `quorvane glyphs FONT
// FONT…` takes it; or, with no file open, the fonts of the system. The
// line that says which are in use, and the character field drawn onto the
// grid.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const { $, showStatus, actionButton } = page;

  // The open font files, in the order characters are looked for:
  // { file, name, describe }, each handed to the tool's core under its
  // name, which is the name the command's messages and map give it.
  const fileFonts = [];

  function firstCharacter(text) {
    return Array.from(text)[0] || '';
  }

  const codePointPart = (codePoint) => `U+${codePoint.toString(16).toUpperCase().padStart(4, '0')}`;

  // The batch the command writes (a number line, then a byte line) as
  // { number: bytes }.
  function batchOf(bytes) {
    const lines = new TextDecoder().decode(bytes).split('\n');
    const placed = new Map();
    for (let i = 0; i + 1 < lines.length; i += 2) placed.set(Number(lines[i]), pack.parseLine(lines[i + 1]).bytes);
    return placed;
  }

  // map.tsv's font column by number.
  function fontsOfMap(bytes) {
    const fontOf = new Map();
    if (!bytes) return fontOf;
    const lines = new TextDecoder().decode(bytes).split('\n').slice(1);
    for (const line of lines) {
      const fields = line.split('\t');
      if (fields.length > 1) fontOf.set(Number(fields[0]), fields[fields.length - 1]);
    }
    return fontOf;
  }

  // The arguments `quorvane glyphs` takes for the open files, in order:
  // outline fonts drawn as --outlines draws them.
  const glyphsArguments = (set) => [
    'glyphs',
    ...fileFonts.map((entry) => entry.name),
    '--chars',
    set,
    '--outlines',
    '--skip-missing',
    '--map',
    'map.tsv',
  ];

  // The glyphs of `codePoints` from the open files, through the command's
  // own run of fonts: each { grid, font }, or null where no font has it.
  // Throws an Error whose message is the command's words when a font is
  // refused.
  function fileGlyphs(codePoints) {
    const result = page.core.run(glyphsArguments(codePoints.map(codePointPart).join(',')));
    if (result.status === 2) throw new Error(result.err);
    const placed = batchOf(result.out);
    const fontOf = fontsOfMap(result.written('map.tsv'));
    return codePoints.map((codePoint, i) => {
      const bytes = placed.get(i + 1);
      return bytes ? { grid: pack.unpack(bytes, pack.DEFAULT_OPTIONS), font: fontOf.get(i + 1) || '' } : null;
    });
  }

  // Returns a function from a list of code points to their glyphs, each
  // { grid, font }, font the name of the font that gave the glyph (the
  // file's name, as the map of `quorvane glyphs` names it), or null when
  // no font in use has it. The fonts' settings are read once, for a whole
  // set.
  function glyphRun() {
    if (fileFonts.length === 0) {
      const make = page.outline.glyphMaker();
      const font = page.outline.label();
      return (codePoints) =>
        codePoints.map((codePoint) => {
          const grid = make(codePoint);
          return grid && { grid, font };
        });
    }
    return fileGlyphs;
  }

  // The same for one code point at a time.
  function glyphSource() {
    const run = glyphRun();
    return (codePoint) => run([codePoint])[0];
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
    let glyph;
    try {
      glyph = glyphSource()(codePoint);
    } catch (error) {
      showStatus('render-status', `${error.message || error} 点阵未改动。`, 'error');
      return;
    }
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

  // Opens a font file as `quorvane glyphs FILE --outlines` opens it:
  // { entry } or { error }, the error in the command's words.
  async function readFontFile(file) {
    try {
      await page.core.ready;
    } catch (error) {
      return { error: page.core.LOAD_FAILED };
    }
    try {
      const bytes = new Uint8Array(await file.arrayBuffer());
      page.core.handFile(file.name, bytes);
      const result = page.core.run(['glyphs', file.name, '--chars', 'U+0020', '--outlines']);
      if (result.status === 2) {
        page.core.dropFile(file.name);
        return { error: result.err };
      }
    } catch (error) {
      return { error: `无法读取 ${file.name}：${error.message || error}` };
    }
    return { entry: { file, name: file.name, describe: file.name } };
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
    // A failure of one opening is said and never stops the next.
    opening = opening
      .then(() => addFontFiles(chosen))
      .catch((error) => showStatus('font-file-status', `无法打开字体文件：${error.message || error}`, 'error'));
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
        said.push(`${result.error} 仍在用 ${fontLabel()}。`);
        continue;
      }
      fileFonts.push(result.entry);
      const place = fileFonts.length > 1 ? `排在第 ${fileFonts.length} 位，前面的字体没有的字符取自它。` : '';
      said.push(`已打开 ${file.name}。${place}`);
    }
    showStatus('font-file-status', said.join(' '), refused ? 'error' : 'ok');
    showFontSource();
    renderCharacter();
  }

  function closeFont(entry) {
    if (page.core.isReady()) page.core.dropFile(entry.name);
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
    // The size and threshold draw the fonts of the system; the files'
    // outlines are drawn as the command draws them (--outlines).
    $('outline-settings').disabled = anyFile;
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

  page.fontSource = { wire, glyphSource, glyphRun, showInUse: showFontInUse };
})(window.DotMatrixPage);
