// The dot-matrix page: grid, character rendering, options, the byte line and
// the font list. A classic script so the page works from a file path.
(function () {
  'use strict';

  const pack = window.DotMatrixPack;
  const fonts = window.DotMatrixFonts;
  const blank = window.DotMatrixBlankFont;
  const hexFile = window.DotMatrixHex;
  const SIZE = pack.SIZE;
  const STORAGE_KEY = 'quorvane-dotmatrix';
  // A system font is drawn this many canvas pixels per grid cell before it is
  // sampled down, so each cell's coverage is a mean over 16 antialiased
  // pixels. Drawing a glyph costs with its size, and a whole set draws
  // thousands: more pixels would slow sets without changing what 8 x 8
  // cells show (a pixel font at its own size still lands exactly).
  const RENDER_SCALE = 4;

  const $ = (id) => document.getElementById(id);
  const gridElement = $('grid');
  const lineElement = $('line');
  const numberElement = $('number');

  let grid = pack.emptyGrid();
  let cursor = { row: 0, col: 0 };
  let options = { ...pack.DEFAULT_OPTIONS };
  let entries = []; // { number, grid, character }, in file order
  // The code point the grid was drawn from, while it still stands for it.
  let gridCharacter = null;

  // ---- storage: the font list and the options outlive the page ----

  function gridToRows(g) {
    return pack.pack(g, pack.DEFAULT_OPTIONS);
  }

  function rowsToGrid(rows) {
    return pack.unpack(rows, pack.DEFAULT_OPTIONS);
  }

  function isByteList(value) {
    return (
      Array.isArray(value) &&
      value.length === SIZE &&
      value.every((b) => Number.isInteger(b) && b >= 0 && b <= 0xff)
    );
  }

  function loadState() {
    let saved;
    try {
      saved = JSON.parse(localStorage.getItem(STORAGE_KEY) || 'null');
    } catch (error) {
      saved = null;
    }
    if (!saved || typeof saved !== 'object') return;
    options = pack.normalizeOptions(saved.options);
    const seen = new Set();
    for (const entry of Array.isArray(saved.entries) ? saved.entries : []) {
      const number = entry && pack.parseCharacterNumber(String(entry.number));
      if (number === null || seen.has(number) || !isByteList(entry.rows)) continue;
      seen.add(number);
      entries.push({ number, grid: rowsToGrid(entry.rows), character: savedCharacter(entry.character) });
    }
  }

  function savedCharacter(value) {
    return Number.isInteger(value) && value >= 0 && value <= 0x10ffff ? value : null;
  }

  function saveState() {
    const state = {
      options,
      entries: entries.map((entry) => ({
        number: entry.number,
        rows: gridToRows(entry.grid),
        ...(entry.character === null ? {} : { character: entry.character }),
      })),
    };
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(state));
    } catch (error) {
      showStatus('font-status', '无法保存到浏览器本地存储；请及时下载字库。', 'error');
    }
  }

  // Narrow screens wrap the line after a comma, never inside a byte; the
  // break hints carry no text, so the element's text stays the exact line.
  function writeLine(element, text) {
    const parts = text.split(',');
    element.replaceChildren(
      ...parts.flatMap((part, i) =>
        i < parts.length - 1 ? [part + ',', document.createElement('wbr')] : [part],
      ),
    );
  }

  function showStatus(id, text, kind) {
    const element = $(id);
    element.textContent = text;
    element.className = 'status' + (kind ? ' ' + kind : '');
  }

  // ---- the grid ----

  function cellId(row, col) {
    return `cell-${row}-${col}`;
  }

  function buildGrid() {
    for (let row = 0; row < SIZE; row++) {
      const rowElement = document.createElement('div');
      rowElement.className = 'grid-row';
      rowElement.setAttribute('role', 'row');
      for (let col = 0; col < SIZE; col++) {
        const cell = document.createElement('div');
        cell.className = 'cell';
        cell.id = cellId(row, col);
        cell.dataset.row = row;
        cell.dataset.col = col;
        cell.setAttribute('role', 'gridcell');
        rowElement.appendChild(cell);
      }
      gridElement.appendChild(rowElement);
    }
  }

  function drawGrid() {
    for (let row = 0; row < SIZE; row++) {
      for (let col = 0; col < SIZE; col++) {
        const cell = $(cellId(row, col));
        const lit = grid[row][col];
        cell.classList.toggle('lit', lit);
        cell.classList.toggle('cursor', row === cursor.row && col === cursor.col);
        cell.setAttribute('aria-selected', String(lit));
        cell.setAttribute('aria-label', `第 ${row + 1} 行第 ${col + 1} 列，${lit ? '亮' : '暗'}`);
      }
    }
    gridElement.setAttribute('aria-activedescendant', cellId(cursor.row, cursor.col));
  }

  function showGrid() {
    drawGrid();
    writeLine(lineElement, pack.formatLine(pack.pack(grid, options)));
    showStatus('copy-status', '');
  }

  function setGrid(next) {
    grid = next;
    showGrid();
  }

  function setPixel(row, col, lit) {
    if (grid[row][col] === lit) return;
    grid[row][col] = lit;
    showGrid();
  }

  function cellAt(x, y) {
    const element = document.elementFromPoint(x, y);
    if (!element || !element.classList.contains('cell') || !gridElement.contains(element)) return null;
    return { row: Number(element.dataset.row), col: Number(element.dataset.col) };
  }

  function wirePointer() {
    let paintValue = null;
    gridElement.addEventListener('pointerdown', (event) => {
      const cell = cellAt(event.clientX, event.clientY);
      if (!cell || event.button > 0) return;
      event.preventDefault();
      gridElement.focus({ preventScroll: true });
      gridElement.setPointerCapture(event.pointerId);
      paintValue = !grid[cell.row][cell.col];
      cursor = cell;
      grid[cell.row][cell.col] = paintValue;
      showGrid();
    });
    gridElement.addEventListener('pointermove', (event) => {
      if (paintValue === null) return;
      const cell = cellAt(event.clientX, event.clientY);
      if (!cell) return;
      cursor = cell;
      setPixel(cell.row, cell.col, paintValue);
      drawGrid();
    });
    const stop = () => {
      paintValue = null;
    };
    gridElement.addEventListener('pointerup', stop);
    gridElement.addEventListener('pointercancel', stop);
    gridElement.addEventListener('lostpointercapture', stop);
  }

  function wireKeyboard() {
    const moves = {
      ArrowUp: [-1, 0],
      ArrowDown: [1, 0],
      ArrowLeft: [0, -1],
      ArrowRight: [0, 1],
    };
    gridElement.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const clamp = (value) => Math.min(SIZE - 1, Math.max(0, value));
      if (moves[event.key]) {
        const [dr, dc] = moves[event.key];
        cursor = { row: clamp(cursor.row + dr), col: clamp(cursor.col + dc) };
        drawGrid();
      } else if (event.key === 'Home' || event.key === 'End') {
        cursor = { row: cursor.row, col: event.key === 'Home' ? 0 : SIZE - 1 };
        drawGrid();
      } else if (event.key === ' ' || event.key === 'Enter') {
        setPixel(cursor.row, cursor.col, !grid[cursor.row][cursor.col]);
      } else {
        return;
      }
      event.preventDefault();
    });
  }

  function wireTools() {
    $('clear').addEventListener('click', () => {
      gridCharacter = null;
      setGrid(pack.emptyGrid());
    });
    $('invert').addEventListener('click', () => setGrid(pack.invert(grid)));
    for (const direction of ['up', 'down', 'left', 'right']) {
      $('shift-' + direction).addEventListener('click', () => setGrid(pack.shift(grid, direction)));
    }
  }

  // ---- rendering a character from a font of the system ----

  // The glyph is drawn on a stage three grids wide, its origin at the middle
  // grid's left edge and its baseline on a cell boundary, so that ink on any
  // side of the grid can be seen and measured rather than cut off.
  const side = SIZE * RENDER_SCALE;
  const stage = document.createElement('canvas');
  stage.width = stage.height = side * 3;
  const stageContext = stage.getContext('2d', { willReadFrequently: true });
  const fitted = document.createElement('canvas');
  fitted.width = fitted.height = side;
  const fittedContext = fitted.getContext('2d', { willReadFrequently: true });

  function firstCharacter(text) {
    return Array.from(text)[0] || '';
  }

  // After the chosen family list comes a font whose every character is
  // blank, so that a character the list lacks draws nothing rather than
  // some other font's glyph. A second blank of another width tells the two
  // apart: a character the list has measures the same before either.
  const BLANK_DRAW = 'QuorvaneBlankDraw';
  const BLANK_CHECK = 'QuorvaneBlankCheck';
  const blankFonts = [
    [BLANK_DRAW, 250],
    [BLANK_CHECK, 750],
  ].map(([family, advance]) => new FontFace(family, blank.blankFont(family, advance)));
  for (const face of blankFonts) document.fonts.add(face);
  const blankFontsLoaded = Promise.all(blankFonts.map((face) => face.load()));

  // Characters of many scripts: a family that has none of them is taken
  // for one no installed font answers to.
  const PROBE = 'Aa0中字あア한ЖΩ';

  function fontCss(bold, pixels, family, blankFamily) {
    return `${bold ? 'bold ' : ''}${pixels}px ${family}, "${blankFamily}"`;
  }

  // Returns has(character, width): whether the family list itself has the
  // character, given its width as drawn (before the drawing blank) when it
  // is already measured. Only a width equal to the blank's needs the second
  // measure to tell: most characters cost one.
  function presenceTest(family, bold, pixels) {
    const [drawn, check, blankAlone] = [
      fontCss(bold, pixels, family, BLANK_DRAW),
      fontCss(bold, pixels, family, BLANK_CHECK),
      fontCss(bold, pixels, `"${BLANK_DRAW}"`, BLANK_DRAW),
    ].map((css) => {
      const context = document.createElement('canvas').getContext('2d');
      context.font = css;
      return context;
    });
    const blankWidth = blankAlone.measureText('A').width;
    return (character, width = drawn.measureText(character).width) =>
      width !== blankWidth || check.measureText(character).width === width;
  }

  function chosenSystemFont() {
    const name = $('font-name').value.trim();
    if (name) return { family: `"${name.replace(/["\\]/g, '')}"`, label: name };
    const select = $('font-family');
    return { family: select.value, label: select.selectedOptions[0].textContent };
  }

  let systemFont = chosenSystemFont(); // { family, label } of the font in use

  // Takes the font the fields name, unless no installed font answers to
  // it: then the one in use stays. Returns whether the fields' font is in use.
  function chooseSystemFont() {
    const candidate = chosenSystemFont();
    if (candidate.family === systemFont.family) return true;
    const has = presenceTest(candidate.family, false, 100);
    if (!Array.from(PROBE).some((character) => has(character))) {
      showStatus(
        'render-status',
        `没有找到已安装的字体“${candidate.label}”，仍在用 ${systemFont.label}。`,
        'error',
      );
      return false;
    }
    systemFont = candidate;
    showFontInUse();
    return true;
  }

  function outlineSettings() {
    const bold = $('bold').checked;
    const pixels = Number($('font-size').value) * RENDER_SCALE;
    return {
      css: fontCss(bold, pixels, systemFont.family, BLANK_DRAW),
      has: presenceTest(systemFont.family, bold, pixels),
      threshold: Number($('threshold').value),
    };
  }

  // The character measured in the font it will be drawn in.
  function measureOnStage(character, settings) {
    stageContext.font = settings.css;
    return stageContext.measureText(character);
  }

  // The coverage of the grid-sized square at (x0, y0) on the stage, taken
  // from the pixels read of `region`; none outside it.
  function alphaOf(image, region, x0, y0) {
    const alpha = new Uint8ClampedArray(side * side);
    for (let y = Math.max(y0, region.y); y < Math.min(y0 + side, region.y + region.height); y++) {
      for (let x = Math.max(x0, region.x); x < Math.min(x0 + side, region.x + region.width); x++) {
        alpha[(y - y0) * side + x - x0] = image[((y - region.y) * region.width + x - region.x) * 4 + 3];
      }
    }
    return alpha;
  }

  // The box of the inked pixels of `region`, in stage coordinates.
  function inkBox(image, region) {
    let left = region.width;
    let top = region.height;
    let right = -1;
    let bottom = -1;
    for (let y = 0; y < region.height; y++) {
      for (let x = 0; x < region.width; x++) {
        if (image[(y * region.width + x) * 4 + 3] === 0) continue;
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        bottom = y;
      }
    }
    if (right < 0) return null;
    return { x: region.x + left, y: region.y + top, width: right - left + 1, height: bottom - top + 1 };
  }

  // Reading pixels back costs in proportion to their number, so only the
  // part of the stage where the font says the glyph lies is read, widened
  // by a margin for hinting and antialiasing.
  const INK_MARGIN = 2;

  function inkRegion(metrics, originX, baseline) {
    const clamp = (value) => Math.min(stage.width, Math.max(0, value));
    const left = clamp(Math.floor(originX - metrics.actualBoundingBoxLeft) - INK_MARGIN);
    const right = clamp(Math.ceil(originX + metrics.actualBoundingBoxRight) + INK_MARGIN);
    const top = clamp(Math.floor(baseline - metrics.actualBoundingBoxAscent) - INK_MARGIN);
    const bottom = clamp(Math.ceil(baseline + metrics.actualBoundingBoxDescent) + INK_MARGIN);
    if (right <= left || bottom <= top) return null;
    return { x: left, y: top, width: right - left, height: bottom - top };
  }

  // A font whose line box at this size is no taller than the grid, and whose
  // glyph lies inside it, is put on the grid as it stands: its top line on
  // the top row, its origin on the left column. A pixel font at its own size
  // then lands pixel for pixel on the cells. Anything else is fitted: the
  // ink alone, scaled down only when it would not fit, centred with its
  // edges on cell boundaries so that a one-dot stroke is not split in two.
  function renderOutline(character, metrics, settings) {
    const width = stage.width;
    stageContext.clearRect(0, 0, width, width);
    stageContext.font = settings.css;
    stageContext.textAlign = 'left';
    stageContext.textBaseline = 'alphabetic';
    stageContext.fillStyle = '#000';
    const ascent = Math.round(metrics.fontBoundingBoxAscent / RENDER_SCALE) * RENDER_SCALE;
    stageContext.fillText(character, side, side + ascent);
    const region = inkRegion(metrics, side, side + ascent);
    if (!region) return pack.emptyGrid();
    const image = stageContext.getImageData(region.x, region.y, region.width, region.height).data;
    const ink = inkBox(image, region);
    if (!ink) return pack.emptyGrid();

    const lineBox = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    const inside = (start, length) => start >= side && start + length <= 2 * side;
    if (lineBox <= side + RENDER_SCALE / 2 && inside(ink.x, ink.width) && inside(ink.y, ink.height)) {
      return pack.sampleGrid(alphaOf(image, region, side, side), side, settings.threshold);
    }
    const scale = Math.min(1, side / ink.width, side / ink.height);
    const snap = (offset) => Math.round(offset / RENDER_SCALE) * RENDER_SCALE;
    const w = ink.width * scale;
    const h = ink.height * scale;
    // Unscaled, the ink is only moved by whole pixels: taken as it was read.
    if (scale === 1) {
      const alpha = alphaOf(image, region, ink.x - snap((side - w) / 2), ink.y - snap((side - h) / 2));
      return pack.sampleGrid(alpha, side, settings.threshold);
    }
    fittedContext.clearRect(0, 0, side, side);
    fittedContext.drawImage(
      stage,
      ink.x,
      ink.y,
      ink.width,
      ink.height,
      snap((side - w) / 2),
      snap((side - h) / 2),
      w,
      h,
    );
    const pixels = fittedContext.getImageData(0, 0, side, side).data;
    const whole = { x: 0, y: 0, width: side, height: side };
    return pack.sampleGrid(alphaOf(pixels, whole, 0, 0), side, settings.threshold);
  }

  // ---- the glyph source: an opened bitmap font, or the fonts of the system ----

  let bitmapFont = null; // { font, name, file } while a font file is open

  // Returns a grid, or null when the font in use has no glyph for it.
  function glyphSource() {
    if (bitmapFont) return (codePoint) => bitmapFont.font.glyphFor(codePoint);
    const settings = outlineSettings();
    return (codePoint) => {
      const character = String.fromCodePoint(codePoint);
      const metrics = measureOnStage(character, settings);
      return settings.has(character, metrics.width) ? renderOutline(character, metrics, settings) : null;
    };
  }

  function fontLabel() {
    return bitmapFont ? bitmapFont.name : systemFont.label;
  }

  function showFontInUse() {
    let text = `正在使用：系统字体 ${systemFont.label}`;
    if (bitmapFont) {
      const { kind, width, height } = bitmapFont.font;
      text = `正在使用：字体文件 ${bitmapFont.name}（${kind}，${width} × ${height} 点）`;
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
      const label = pack.codePointLabel(codePoint);
      const text = `字体 ${fontLabel()} 里没有“${character}”（${label}），点阵未改动。`;
      showStatus('render-status', text, 'error');
      return;
    }
    showStatus('render-status', '');
    gridCharacter = codePoint;
    setGrid(glyph);
  }

  // A file input keeps showing the file in use after another was refused.
  function keepChosenFile(input, file) {
    if (!file) {
      input.value = '';
      return;
    }
    const transfer = new DataTransfer();
    transfer.items.add(file);
    input.files = transfer.files;
  }

  async function fileBytes(file) {
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (!fonts.isGzip(bytes)) return bytes;
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  async function openFontFile() {
    const input = $('font-file');
    const file = input.files[0];
    if (!file) return;
    let result;
    try {
      result = fonts.readFont(await fileBytes(file));
    } catch (error) {
      result = { error: fonts.NOT_A_FONT };
    }
    if (result.error) {
      showStatus('font-file-status', `无法打开 ${file.name}：${result.error}仍在用 ${fontLabel()}。`, 'error');
      keepChosenFile(input, bitmapFont && bitmapFont.file);
      return;
    }
    bitmapFont = { font: result.font, name: file.name, file };
    const { kind, width, height, characterCount } = result.font;
    showStatus(
      'font-file-status',
      `已打开 ${file.name}：${kind}，字形 ${width} × ${height} 点，${characterCount} 个字符。`,
      'ok',
    );
    showFontSource();
    renderCharacter();
  }

  function closeFontFile() {
    bitmapFont = null;
    $('font-file').value = '';
    showStatus('font-file-status', '');
    showFontSource();
    renderCharacter();
  }

  function showFontSource() {
    $('outline-settings').disabled = bitmapFont !== null;
    $('close-font').hidden = bitmapFont === null;
    showFontInUse();
  }

  function wireRendering() {
    for (const id of ['char', 'font-size', 'threshold', 'bold']) {
      $(id).addEventListener('input', renderCharacter);
    }
    for (const id of ['font-family', 'font-name']) {
      $(id).addEventListener('input', () => {
        if (chooseSystemFont()) renderCharacter();
      });
    }
    $('font-file').addEventListener('change', openFontFile);
    $('close-font').addEventListener('click', closeFontFile);
  }

  // ---- options ----

  function showOptions() {
    for (const key of Object.keys(pack.OPTION_VALUES)) {
      const radio = document.querySelector(`input[name="${key}"][value="${options[key]}"]`);
      radio.checked = true;
    }
  }

  function wireOptions() {
    for (const key of Object.keys(pack.OPTION_VALUES)) {
      for (const radio of document.querySelectorAll(`input[name="${key}"]`)) {
        radio.addEventListener('change', () => {
          options = pack.normalizeOptions({ ...options, [key]: radio.value });
          saveState();
          showGrid();
          showEntries();
          showSheet();
        });
      }
    }
  }

  // ---- the byte line: copy it, or paste one back ----

  async function copyLine() {
    const text = lineElement.textContent;
    let copied = false;
    try {
      await navigator.clipboard.writeText(text);
      copied = true;
    } catch (error) {
      const range = document.createRange();
      range.selectNodeContents(lineElement);
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      try {
        copied = document.execCommand('copy');
      } catch (fallbackError) {
        copied = false;
      }
    }
    if (copied) showStatus('copy-status', '已复制，可粘贴到 Quorvane。', 'ok');
    else showStatus('copy-status', '浏览器不允许复制：请选中上面的字节行，按 Ctrl+C。', 'error');
  }

  function showPasted() {
    const result = pack.parseLine($('paste').value);
    if (result.error) {
      showStatus('paste-status', result.error, 'error');
      return;
    }
    gridCharacter = null;
    setGrid(pack.unpack(result.bytes, options));
    showStatus('paste-status', '已按当前取模方式显示到点阵。', 'ok');
  }

  function wireLine() {
    $('copy').addEventListener('click', copyLine);
    $('show-pasted').addEventListener('click', showPasted);
    $('paste').addEventListener('keydown', (event) => {
      if (event.key === 'Enter') showPasted();
    });
  }

  // ---- the font list ----

  function drawPreview(canvas, g) {
    const context = canvas.getContext('2d');
    const cell = canvas.width / SIZE;
    context.fillStyle = '#1f1f23';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.fillStyle = '#ff4a3d';
    for (let row = 0; row < SIZE; row++) {
      for (let col = 0; col < SIZE; col++) {
        if (g[row][col]) context.fillRect(col * cell, row * cell, cell, cell);
      }
    }
  }

  // The list's buttons carry their action and entry in data attributes and
  // one listener on the list handles them all, so a list of thousands is
  // built without thousands of closures.
  function actionButton(label, title, action, index) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = label;
    button.title = title;
    button.setAttribute('aria-label', title);
    button.dataset.action = action;
    button.dataset.index = index;
    return button;
  }

  function entryItem(entry, index) {
    const item = document.createElement('li');
    item.dataset.number = entry.number;
    item.style.top = `${index * itemPitch}px`;
    item.setAttribute('aria-posinset', index + 1);
    item.setAttribute('aria-setsize', entries.length);
    item.classList.toggle('editing', entry.number === editingNumber);
    const preview = document.createElement('canvas');
    preview.width = preview.height = SIZE * 5;
    preview.setAttribute('role', 'img');
    preview.setAttribute('aria-label', `字序号 ${entry.number} 的点阵`);
    drawPreview(preview, entry.grid);
    const title = document.createElement('span');
    title.className = 'title';
    const number = document.createElement('span');
    number.className = 'number';
    number.textContent = entry.number;
    title.append(number);
    if (entry.character !== null) {
      const character = document.createElement('span');
      character.className = 'character';
      character.textContent = String.fromCodePoint(entry.character);
      const codePoint = document.createElement('span');
      codePoint.className = 'code-point';
      codePoint.textContent = pack.codePointLabel(entry.character);
      title.append(character, codePoint);
    }
    const bytes = document.createElement('span');
    bytes.className = 'bytes';
    writeLine(bytes, pack.formatLine(pack.pack(entry.grid, options)));
    const actions = document.createElement('span');
    actions.className = 'actions';
    actions.append(
      actionButton('编辑', `编辑字序号 ${entry.number}`, 'edit', index),
      actionButton('上移', `字序号 ${entry.number} 上移`, 'up', index),
      actionButton('下移', `字序号 ${entry.number} 下移`, 'down', index),
      actionButton('删除', `删除字序号 ${entry.number}`, 'remove', index),
    );
    item.append(preview, title, bytes, actions);
    return item;
  }

  let editingNumber = null;

  // The list shows only the entries in and near its view, each placed at its
  // index times the height of one, so a list of thousands costs no more to
  // show or scroll than a short one. Every entry has the same lines, so one
  // measured entry gives the height of all at the page's width.
  const LIST_GAP = 6;
  const LIST_OVERSCAN = 6;
  let itemPitch = 0;

  function measurePitch(list) {
    const probe = entryItem(entries[0], 0);
    list.replaceChildren(probe);
    itemPitch = probe.offsetHeight + LIST_GAP;
  }

  function showEntries() {
    const view = $('font-list-view');
    const list = $('font-list');
    $('font-empty').hidden = entries.length > 0;
    view.hidden = entries.length === 0;
    if (entries.length === 0) {
      list.replaceChildren();
      return;
    }
    if (itemPitch <= LIST_GAP) measurePitch(list);
    // Hidden (itemPitch still unknown), the page shows one screenful.
    const pitch = itemPitch > LIST_GAP ? itemPitch : 100;
    const first = Math.max(0, Math.floor(view.scrollTop / pitch) - LIST_OVERSCAN);
    const visible = Math.ceil((view.clientHeight || window.innerHeight) / pitch);
    const last = Math.min(entries.length, first + visible + 2 * LIST_OVERSCAN);
    list.style.height = `${entries.length * pitch - LIST_GAP}px`;
    const items = [];
    for (let index = first; index < last; index++) items.push(entryItem(entries[index], index));
    list.replaceChildren(...items);
  }

  function wireListView() {
    let pending = false;
    const redraw = () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        showEntries();
      });
    };
    $('font-list-view').addEventListener('scroll', redraw);
    window.addEventListener('resize', () => {
      itemPitch = 0;
      redraw();
    });
  }

  // Scrolls the list so that the entry at index is in view.
  function revealEntry(index) {
    const view = $('font-list-view');
    const top = index * itemPitch;
    if (top < view.scrollTop) view.scrollTop = top;
    else if (top + itemPitch > view.scrollTop + view.clientHeight)
      view.scrollTop = top + itemPitch - view.clientHeight;
    showEntries();
  }

  // Puts the new entries in: one whose number is already listed takes that
  // entry's place, the others go to the end in their order.
  function mergeEntries(added) {
    const positions = new Map(entries.map((entry, i) => [entry.number, i]));
    for (const entry of added) {
      const at = positions.get(entry.number);
      if (at === undefined) {
        positions.set(entry.number, entries.length);
        entries.push(entry);
      } else {
        entries[at] = entry;
      }
    }
    editingNumber = null;
    saveState();
    showEntries();
  }

  function addEntry() {
    const number = pack.parseCharacterNumber(numberElement.value);
    if (number === null) {
      showStatus('font-status', '字序号须为 1 到 5119 之间的整数。', 'error');
      numberElement.focus();
      return;
    }
    const replacing = entries.some((entry) => entry.number === number);
    mergeEntries([{ number, grid: pack.copyGrid(grid), character: gridCharacter }]);
    showStatus('font-status', `${replacing ? '已更新' : '已加入'}字序号 ${number}。`, 'ok');
    if (number < pack.MAX_CHARACTER_NUMBER) numberElement.value = String(number + 1);
  }

  function missingText(missing) {
    const shown = missing.slice(0, 8).map(pack.codePointLabel).join('、');
    return `字体里没有 ${missing.length} 个字符（${shown}${missing.length > 8 ? ' 等' : ''}），已跳过。`;
  }

  // The set's glyphs are made in slices of about this many milliseconds,
  // the page free to paint the progress and take a click between them.
  const SLICE_MS = 12;
  let batch = null; // { cancelled } while a set is being added

  // Lets the browser handle what is waiting (a click, a frame) and returns.
  const turnChannel = new MessageChannel();
  const turnWaiting = [];
  turnChannel.port1.onmessage = () => turnWaiting.shift()();
  function nextTurn() {
    return new Promise((resolve) => {
      turnWaiting.push(resolve);
      turnChannel.port2.postMessage(null);
    });
  }

  function showBatchProgress(done, count) {
    $('batch-running').hidden = done === null;
    $('batch-add').disabled = done !== null;
    if (done === null) return;
    $('batch-progress').max = count;
    $('batch-progress').value = done;
    $('batch-count').textContent = `${done} / ${count}`;
  }

  // Makes the glyphs of the set, a slice at a time; null when cancelled.
  async function makeGlyphs(set, first, run) {
    const glyphOf = glyphSource();
    const added = [];
    const missing = [];
    let i = 0;
    while (i < set.count) {
      const sliceEnd = performance.now() + SLICE_MS;
      do {
        const glyph = glyphOf(set.at(i));
        if (glyph) added.push({ number: first + i, grid: glyph, character: set.at(i) });
        else missing.push(set.at(i));
        i++;
      } while (i < set.count && performance.now() < sliceEnd);
      showBatchProgress(i, set.count);
      await nextTurn();
      if (run.cancelled) return null;
    }
    return { added, missing };
  }

  function cancelCharacterSet() {
    if (batch) batch.cancelled = true;
  }

  // Every number is checked before any glyph is made, and nothing goes into
  // the list before the last glyph is made, so a refused or cancelled set
  // leaves the list as it was.
  async function addCharacterSet() {
    if (batch) return;
    const set = pack.parseCharacterSet($('batch-chars').value);
    const first = pack.parseCharacterNumber($('batch-first').value);
    const refusal =
      set.error ||
      (first === null ? '起始字序号须为 1 到 5119 之间的整数。' : pack.batchNumbersError(first, set.count));
    if (refusal) {
      showStatus('font-status', refusal, 'error');
      return;
    }
    const run = { cancelled: false };
    batch = run;
    showBatchProgress(0, set.count);
    showStatus('font-status', `正在加入 ${set.count} 个字符……`);
    let made;
    try {
      made = await makeGlyphs(set, first, run);
    } finally {
      batch = null;
      showBatchProgress(null);
    }
    if (!made) {
      showStatus('font-status', '已取消：字库没有改动。');
      return;
    }
    const { added, missing } = made;
    if (added.length === 0) {
      showStatus('font-status', `没有加入任何字符：${missingText(missing)}`, 'error');
      return;
    }
    mergeEntries(added);
    const range = `字序号 ${first} 到 ${first + set.count - 1}`;
    const skipped = missing.length ? missingText(missing) : '';
    showStatus(
      'font-status',
      `已加入 ${added.length} 个字符，${range}。${skipped}`,
      missing.length ? '' : 'ok',
    );
  }

  function editEntry(index) {
    const entry = entries[index];
    editingNumber = entry.number;
    numberElement.value = String(entry.number);
    gridCharacter = entry.character;
    setGrid(pack.copyGrid(entry.grid));
    showEntries();
    showStatus('font-status', `正在编辑字序号 ${entry.number}：改好点阵后点“加入字库”保存。`);
    gridElement.focus();
  }

  function moveEntry(index, step) {
    const target = index + step;
    if (target < 0 || target >= entries.length) return;
    [entries[index], entries[target]] = [entries[target], entries[index]];
    saveState();
    revealEntry(target);
    const buttons = $('font-list').querySelectorAll(`li[aria-posinset="${target + 1}"] button`);
    buttons[step < 0 ? 1 : 2].focus();
  }

  function removeEntry(index) {
    const [removed] = entries.splice(index, 1);
    if (removed.number === editingNumber) editingNumber = null;
    saveState();
    showEntries();
    showStatus('font-status', `已删除字序号 ${removed.number}。`, 'ok');
  }

  function clearEntries() {
    if (entries.length === 0) return;
    if (!window.confirm(`清空字库中的 ${entries.length} 个字符？`)) return;
    entries = [];
    editingNumber = null;
    saveState();
    showEntries();
    showStatus('font-status', '字库已清空。', 'ok');
  }

  function downloadFont() {
    if (entries.length === 0) {
      showStatus('font-status', '字库为空，没有可下载的内容。', 'error');
      return;
    }
    const text = pack.formatFontFile(entries, options);
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'font.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
    const commands = '运行 quorvane < font.txt 转换，或 quorvane --hex display.hex < font.txt 写入 hex 文件';
    showStatus('font-status', `已下载 ${entries.length} 个字符：${commands}。`, 'ok');
  }

  function wireFontList() {
    $('add').addEventListener('click', addEntry);
    $('batch-add').addEventListener('click', addCharacterSet);
    $('batch-cancel').addEventListener('click', cancelCharacterSet);
    const actions = {
      edit: editEntry,
      up: (i) => moveEntry(i, -1),
      down: (i) => moveEntry(i, 1),
      remove: removeEntry,
    };
    $('font-list').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-action]');
      if (button) actions[button.dataset.action](Number(button.dataset.index));
    });
    numberElement.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') addEntry();
    });
    $('download').addEventListener('click', downloadFont);
    $('clear-list').addEventListener('click', clearEntries);
  }

  // ---- the display's hex file, opened as a sheet of its characters ----

  let sheet = null; // { characters: [{ number, bytes }], file } once a file is open

  // Like the list, the sheet shows only the tiles in and near its view,
  // each at a place worked out from its index; tiles have a fixed size.
  // A tile still in view after a scroll is kept as it is: only the tiles
  // that come into view are drawn.
  const TILE_WIDTH = 56;
  const TILE_HEIGHT = 68;
  const TILE_GAP = 6;
  const SHEET_OVERSCAN_ROWS = 1;
  let shownTiles = new Map(); // index -> tile, laid out in shownColumns
  let shownColumns = 0;

  function sheetTile(character, index, columns) {
    const tile = document.createElement('button');
    tile.type = 'button';
    tile.dataset.number = character.number;
    tile.dataset.index = index;
    tile.style.left = `${(index % columns) * (TILE_WIDTH + TILE_GAP)}px`;
    tile.style.top = `${Math.floor(index / columns) * (TILE_HEIGHT + TILE_GAP)}px`;
    tile.title = `字序号 ${character.number}：放到点阵上`;
    tile.setAttribute('aria-label', tile.title);
    const dots = document.createElement('span');
    dots.className = 'dots';
    const number = document.createElement('span');
    number.textContent = character.number;
    tile.append(dots, number);
    return tile;
  }

  // The glyphs of all the tiles shown are drawn into one canvas laid over
  // them, each where its tile leaves room for it: a canvas per tile costs
  // the browser far more to make and paint than the glyphs themselves.
  const DOTS_LEFT = (TILE_WIDTH - SIZE * 5) / 2;
  const DOTS_TOP = 4;
  const DOT = 5;
  // RGBA as one little-endian word, as a Uint32Array over the pixels reads it.
  const DOT_LIT = 0xff3d4aff;
  const DOT_DARK = 0xff231f1f;

  function drawSheetDots(characters, first, end, columns) {
    const canvas = $('hex-dots');
    const pitch = TILE_HEIGHT + TILE_GAP;
    const firstRow = Math.floor(first / columns);
    const width = columns * (TILE_WIDTH + TILE_GAP);
    const height = Math.max(1, Math.ceil((end - first) / columns) * pitch);
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    canvas.style.top = `${firstRow * pitch}px`;
    const image = new ImageData(width, height);
    const pixels = new Uint32Array(image.data.buffer);
    for (let index = first; index < end; index++) {
      const g = pack.unpack(characters[index].bytes, options);
      const x0 = (index % columns) * (TILE_WIDTH + TILE_GAP) + DOTS_LEFT;
      const y0 = (Math.floor(index / columns) - firstRow) * pitch + DOTS_TOP;
      for (let y = 0; y < SIZE * DOT; y++) {
        const row = g[Math.floor(y / DOT)];
        const start = (y0 + y) * width + x0;
        for (let x = 0; x < SIZE * DOT; x++) pixels[start + x] = row[Math.floor(x / DOT)] ? DOT_LIT : DOT_DARK;
      }
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
  }

  function showSheet() {
    const view = $('hex-sheet-view');
    const board = $('hex-sheet');
    const characters = sheet ? sheet.characters : [];
    view.hidden = characters.length === 0;
    $('hex-add-all').disabled = characters.length === 0;
    if (characters.length === 0) {
      board.replaceChildren($('hex-dots'));
      return;
    }
    const columns = Math.max(1, Math.floor((view.clientWidth + TILE_GAP) / (TILE_WIDTH + TILE_GAP)));
    const pitch = TILE_HEIGHT + TILE_GAP;
    const rows = Math.ceil(characters.length / columns);
    board.style.height = `${rows * pitch - TILE_GAP}px`;
    const firstRow = Math.max(0, Math.floor(view.scrollTop / pitch) - SHEET_OVERSCAN_ROWS);
    const visibleRows = Math.ceil((view.clientHeight || window.innerHeight) / pitch);
    const end = Math.min(characters.length, (firstRow + visibleRows + 2 * SHEET_OVERSCAN_ROWS) * columns);
    const reusable = columns === shownColumns ? shownTiles : new Map();
    const tiles = new Map();
    for (let index = firstRow * columns; index < end; index++) {
      tiles.set(index, reusable.get(index) || sheetTile(characters[index], index, columns));
    }
    board.replaceChildren($('hex-dots'), ...tiles.values());
    drawSheetDots(characters, firstRow * columns, end, columns);
    shownTiles = tiles;
    shownColumns = columns;
  }

  function sheetSummary({ characters, incomplete, outside }, name) {
    let text = `${name}：找到 ${characters.length} 个字符（字序号 1 到 5119 中字位上有数据的）。`;
    if (incomplete) text += `其中 ${incomplete} 个字符的 8 个字节不全，缺的字节按 0xFF 显示。`;
    if (outside) text += `字位以外的 ${outside} 个字节不显示。`;
    return text;
  }

  // A file that is refused changes nothing: the sheet, its summary and the
  // file input still show the file opened before.
  async function openHexFile() {
    const input = $('hex-file');
    const file = input.files[0];
    if (!file) return;
    const text = new TextDecoder('latin1').decode(await file.arrayBuffer());
    const result = hexFile.readHexFile(text, file.name);
    if (result.error) {
      const kept = sheet ? `仍显示 ${sheet.file.name}。` : '页面没有改动。';
      showStatus('hex-status', `${result.error.message}${kept}`, 'error');
      keepChosenFile(input, sheet && sheet.file);
      return;
    }
    const found = hexFile.characterSheet(result.memory);
    sheet = { characters: found.characters, file };
    shownTiles = new Map();
    showStatus('hex-status', '');
    $('hex-summary').textContent = sheetSummary(found, file.name);
    $('hex-sheet-view').scrollTop = 0;
    showSheet();
  }

  function showSheetCharacter(index) {
    const character = sheet.characters[index];
    gridCharacter = null;
    numberElement.value = String(character.number);
    setGrid(pack.unpack(character.bytes, options));
    showStatus('hex-status', `字序号 ${character.number} 已放到点阵上。`, 'ok');
  }

  function addSheetToFont() {
    if (!sheet || sheet.characters.length === 0) return;
    mergeEntries(
      sheet.characters.map(({ number, bytes }) => ({ number, grid: pack.unpack(bytes, options), character: null })),
    );
    showStatus('hex-status', `已把 ${sheet.characters.length} 个字符加入字库。`, 'ok');
  }

  function wireSheet() {
    $('hex-file').addEventListener('change', openHexFile);
    $('hex-add-all').addEventListener('click', addSheetToFont);
    $('hex-sheet').addEventListener('click', (event) => {
      const tile = event.target.closest('button[data-index]');
      if (tile) showSheetCharacter(Number(tile.dataset.index));
    });
    let pending = false;
    const redraw = () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        showSheet();
      });
    };
    $('hex-sheet-view').addEventListener('scroll', redraw);
    window.addEventListener('resize', redraw);
  }

  loadState();
  buildGrid();
  wirePointer();
  wireKeyboard();
  wireTools();
  wireRendering();
  wireOptions();
  wireLine();
  wireFontList();
  wireListView();
  wireSheet();
  showOptions();
  showGrid();
  showEntries();
  showFontInUse();
  blankFontsLoaded.then(() => {
    if (firstCharacter($('char').value)) renderCharacter();
  });
})();
