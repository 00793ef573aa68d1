// The dot-matrix page: grid, character rendering, options, the byte line and
// the font list. A classic script so the page works from a file path.
(function () {
  'use strict';

  const pack = window.DotMatrixPack;
  const fonts = window.DotMatrixFonts;
  const SIZE = pack.SIZE;
  const STORAGE_KEY = 'quorvane-dotmatrix';
  // A system font is drawn this many canvas pixels per grid cell before it is
  // sampled down, so each cell's coverage is a mean over many pixels.
  const RENDER_SCALE = 16;

  const $ = (id) => document.getElementById(id);
  const gridElement = $('grid');
  const lineElement = $('line');
  const numberElement = $('number');

  let grid = pack.emptyGrid();
  let cursor = { row: 0, col: 0 };
  let options = { ...pack.DEFAULT_OPTIONS };
  let entries = []; // { number, grid }, in file order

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
      entries.push({ number, grid: rowsToGrid(entry.rows) });
    }
  }

  function saveState() {
    const state = {
      options,
      entries: entries.map((entry) => ({ number: entry.number, rows: gridToRows(entry.grid) })),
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
    $('clear').addEventListener('click', () => setGrid(pack.emptyGrid()));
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

  function outlineSettings() {
    const name = $('font-name').value.trim();
    const family = name ? `"${name.replace(/["\\]/g, '')}"` : $('font-family').value;
    const size = Number($('font-size').value);
    return {
      css: `${$('bold').checked ? 'bold ' : ''}${size * RENDER_SCALE}px ${family}`,
      threshold: Number($('threshold').value),
    };
  }

  function alphaOf(image, width, x0, y0) {
    const alpha = new Uint8ClampedArray(side * side);
    for (let y = 0; y < side; y++) {
      for (let x = 0; x < side; x++) alpha[y * side + x] = image[((y0 + y) * width + x0 + x) * 4 + 3];
    }
    return alpha;
  }

  function inkBox(image, width) {
    let left = width;
    let top = width;
    let right = -1;
    let bottom = -1;
    for (let y = 0; y < width; y++) {
      for (let x = 0; x < width; x++) {
        if (image[(y * width + x) * 4 + 3] === 0) continue;
        left = Math.min(left, x);
        right = Math.max(right, x);
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
    }
    return right < 0 ? null : { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  }

  // A font whose line box at this size is no taller than the grid, and whose
  // glyph lies inside it, is put on the grid as it stands: its top line on
  // the top row, its origin on the left column. A pixel font at its own size
  // then lands pixel for pixel on the cells. Anything else is fitted: the
  // ink alone, scaled down only when it would not fit, centred with its
  // edges on cell boundaries so that a one-dot stroke is not split in two.
  function renderOutline(character, settings) {
    const width = stage.width;
    stageContext.clearRect(0, 0, width, width);
    stageContext.font = settings.css;
    stageContext.textAlign = 'left';
    stageContext.textBaseline = 'alphabetic';
    stageContext.fillStyle = '#000';
    const metrics = stageContext.measureText(character);
    const ascent = Math.round(metrics.fontBoundingBoxAscent / RENDER_SCALE) * RENDER_SCALE;
    stageContext.fillText(character, side, side + ascent);
    const image = stageContext.getImageData(0, 0, width, width).data;
    const ink = inkBox(image, width);
    if (!ink) return pack.emptyGrid();

    const lineBox = metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent;
    const inside = (start, length) => start >= side && start + length <= 2 * side;
    if (lineBox <= side + RENDER_SCALE / 2 && inside(ink.x, ink.width) && inside(ink.y, ink.height)) {
      return pack.sampleGrid(alphaOf(image, width, side, side), side, settings.threshold);
    }
    const scale = Math.min(1, side / ink.width, side / ink.height);
    const snap = (offset) => Math.round(offset / RENDER_SCALE) * RENDER_SCALE;
    const w = ink.width * scale;
    const h = ink.height * scale;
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
    return pack.sampleGrid(alphaOf(pixels, side, 0, 0), side, settings.threshold);
  }

  // ---- the glyph source: an opened bitmap font, or the fonts of the system ----

  let bitmapFont = null; // { font, name } while a font file is open

  // Returns a grid, or null when the open font has no glyph for it.
  function glyphSource() {
    if (bitmapFont) return (codePoint) => bitmapFont.font.glyphFor(codePoint);
    const settings = outlineSettings();
    return (codePoint) => renderOutline(String.fromCodePoint(codePoint), settings);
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
      showStatus(
        'render-status',
        `字体 ${bitmapFont.name} 里没有“${character}”（${label}），点阵未改动。`,
        'error',
      );
      return;
    }
    showStatus('render-status', '');
    setGrid(glyph);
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
      const still = bitmapFont ? `仍在用 ${bitmapFont.name}。` : '';
      showStatus('font-file-status', `无法打开 ${file.name}：${result.error}${still}`, 'error');
      input.value = '';
      return;
    }
    bitmapFont = { font: result.font, name: file.name };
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
  }

  function wireRendering() {
    for (const id of ['char', 'font-family', 'font-name', 'font-size', 'threshold', 'bold']) {
      $(id).addEventListener('input', renderCharacter);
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
    const number = document.createElement('span');
    number.className = 'number';
    number.textContent = entry.number;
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
    item.append(preview, number, bytes, actions);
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
    mergeEntries([{ number, grid: pack.copyGrid(grid) }]);
    showStatus('font-status', `${replacing ? '已更新' : '已加入'}字序号 ${number}。`, 'ok');
    if (number < pack.MAX_CHARACTER_NUMBER) numberElement.value = String(number + 1);
  }

  function missingText(missing) {
    const shown = missing.slice(0, 8).map(pack.codePointLabel).join('、');
    return `字体里没有 ${missing.length} 个字符（${shown}${missing.length > 8 ? ' 等' : ''}），已跳过。`;
  }

  // Every number is checked before any glyph is made, so a refused set
  // leaves the list as it was.
  function addCharacterSet() {
    const set = pack.parseCharacterSet($('batch-chars').value);
    const first = pack.parseCharacterNumber($('batch-first').value);
    const refusal =
      set.error ||
      (first === null ? '起始字序号须为 1 到 5119 之间的整数。' : pack.batchNumbersError(first, set.count));
    if (refusal) {
      showStatus('font-status', refusal, 'error');
      return;
    }
    const glyphOf = glyphSource();
    const added = [];
    const missing = [];
    for (let i = 0; i < set.count; i++) {
      const glyph = glyphOf(set.at(i));
      if (glyph) added.push({ number: first + i, grid: glyph });
      else missing.push(set.at(i));
    }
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
    showStatus('font-status', `已下载 ${entries.length} 个字符：运行 quorvane < font.txt 转换。`, 'ok');
  }

  function wireFontList() {
    $('add').addEventListener('click', addEntry);
    $('batch-add').addEventListener('click', addCharacterSet);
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
  showOptions();
  showGrid();
  showEntries();
})();
