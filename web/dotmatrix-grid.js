// The 8 x 8 grid and its editing (pointer, keyboard, clear, invert, shift),
// the byte line it gives under the 取模方式, copied or pasted back, and the
// 取模方式 themselves.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const { state, $, showStatus, copyText, writeLine } = page;
  const SIZE = pack.SIZE;
  const gridElement = $('grid');
  const lineElement = $('line');

  let grid = pack.emptyGrid();
  let cursor = { row: 0, col: 0 };
  // The code point the grid was drawn from, while it still stands for it.
  let gridCharacter = null;
  let gridFont = null; // the font gridCharacter was drawn from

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
    writeLine(lineElement, pack.formatLine(pack.pack(grid, state.options)));
    showStatus('copy-status', '');
  }

  // Edits by hand keep the character the grid was drawn from.
  function setGrid(next) {
    grid = next;
    showGrid();
  }

  // A new picture for the grid, drawn from the code point `character` (null:
  // from none) in the font named `font` (null: none, or not known).
  function putOnGrid(next, character, font = null) {
    gridCharacter = character;
    gridFont = character === null ? null : font;
    setGrid(next);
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
    $('clear').addEventListener('click', () => putOnGrid(pack.emptyGrid(), null));
    $('invert').addEventListener('click', () => setGrid(pack.invert(grid)));
    for (const direction of ['up', 'down', 'left', 'right']) {
      $('shift-' + direction).addEventListener('click', () => setGrid(pack.shift(grid, direction)));
    }
  }

  // ---- the byte line: copy it, or paste one back ----

  async function copyLine() {
    const copied = await copyText(lineElement);
    if (copied) showStatus('copy-status', '已复制，可粘贴到 Quorvane。', 'ok');
    else showStatus('copy-status', '浏览器不允许复制：请选中上面的字节行，按 Ctrl+C。', 'error');
  }

  function showPasted() {
    const result = pack.parseLine($('paste').value);
    if (result.error) {
      showStatus('paste-status', result.error, 'error');
      return;
    }
    putOnGrid(pack.unpack(result.bytes, state.options), null);
    showStatus('paste-status', '已按当前取模方式显示到点阵。', 'ok');
  }

  function wireLine() {
    $('copy').addEventListener('click', copyLine);
    $('show-pasted').addEventListener('click', showPasted);
    $('paste').addEventListener('keydown', (event) => {
      if (event.key === 'Enter') showPasted();
    });
  }

  // ---- the 取模方式: every picture on the page is shown under them ----

  function showOptions() {
    for (const key of Object.keys(pack.OPTION_VALUES)) {
      const radio = document.querySelector(`input[name="${key}"][value="${state.options[key]}"]`);
      radio.checked = true;
    }
  }

  function wireOptions() {
    for (const key of Object.keys(pack.OPTION_VALUES)) {
      for (const radio of document.querySelectorAll(`input[name="${key}"]`)) {
        radio.addEventListener('change', () => {
          state.options = pack.normalizeOptions({ ...state.options, [key]: radio.value });
          page.saveState();
          showGrid();
          page.fontList.show();
          page.sheet.show();
        });
      }
    }
  }

  function wire() {
    buildGrid();
    wirePointer();
    wireKeyboard();
    wireTools();
    wireLine();
    wireOptions();
    showOptions();
    showGrid();
  }

  page.grid = {
    wire,
    focus: () => gridElement.focus(),
    current: () => grid,
    character: () => gridCharacter,
    font: () => gridFont,
    put: putOnGrid,
  };
})(window.DotMatrixPage);
