// The display's hex file, opened as a sheet of the characters its slots
// hold, drawn under the 取模方式; a tile puts its character on the grid,
// and the whole sheet can go into the font list.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const hexFile = window.DotMatrixHex;
  const { state, $, showStatus, keepChosenFile } = page;
  const SIZE = pack.SIZE;

  // Once a file is open: what was found in it, its file, and the characters
  // the sheet shows ({ number, bytes }, erased slots left out unless asked for).
  let sheet = null; // { found, file, characters }

  // Like the list, the sheet shows only the tiles in and near its view;
  // tiles have a fixed size. A tile still in view after a scroll is kept as
  // it is: only the tiles that come into view are made.
  const TILE_WIDTH = 56;
  const TILE_HEIGHT = 68;
  const TILE_GAP = 6;

  // An option of the sheet's listbox.
  function sheetTile(character, index) {
    const tile = document.createElement('button');
    tile.type = 'button';
    tile.setAttribute('role', 'option');
    tile.dataset.number = character.number;
    tile.dataset.index = index;
    tile.setAttribute('aria-posinset', index + 1);
    tile.setAttribute('aria-setsize', sheet.characters.length);
    tile.title = `字序号 ${character.number}，${hexFile.slotText(character.number)}：放到点阵上`;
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
      const g = pack.unpack(characters[index].bytes, state.options);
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

  let tiles = null; // the virtual list, once wired

  function sheetColumns() {
    const view = $('hex-sheet-view');
    return Math.max(1, Math.floor((view.clientWidth + TILE_GAP) / (TILE_WIDTH + TILE_GAP)));
  }

  function showSheet() {
    const characters = sheet ? sheet.characters : [];
    $('hex-sheet-view').hidden = characters.length === 0;
    $('hex-add-all').disabled = characters.length === 0;
    tiles.show();
  }

  // Erased memory reads 0xFF: a slot all of whose eight bytes are 0xFF
  // holds no character, however the file came to hold it.
  const isErased = ({ bytes }) => bytes.every((b) => b === 0xff);

  function shownCharacters(found) {
    return $('hex-show-erased').checked ? found.characters : found.characters.filter((c) => !isErased(c));
  }

  // Counted as `quorvane show` counts: the characters without the erased
  // slots, the erased slots, and the bytes outside every slot.
  function sheetSummary({ characters, incomplete, outside }, name) {
    const erased = characters.filter(isErased).length;
    let text = `${name}：找到 ${characters.length - erased} 个字符（字序号 1 到 5119 中字位上有数据的）。`;
    if (incomplete) text += `其中 ${incomplete} 个字符的 8 个字节不全，缺的字节按 0xFF 显示。`;
    if (erased) {
      text += `另有 ${erased} 个字位为已擦除的存储器（8 个字节均为 0xFF）`;
      text += $('hex-show-erased').checked ? '，也列在下面。' : '，不显示，也不加入字库。';
    }
    if (outside) text += `${outside} 个字节不在字符字位中，不显示。`;
    return text;
  }

  // Shows the sheet's characters from its first, with their summary.
  function showFound() {
    sheet.characters = shownCharacters(sheet.found);
    tiles.reset();
    $('hex-summary').textContent = sheetSummary(sheet.found, sheet.file.name);
    showSheet();
  }

  // A display file may be the image of a whole memory chip, tens of
  // megabytes: it is read a piece at a time, the page answering between
  // pieces, its progress shown and the reading cancellable. Only the
  // character area is kept of it.
  const PIECE = 1 << 20;
  let reading = null; // { cancelled, replaced } while a file is read

  function showReading(file, done) {
    const running = done !== null && file.size > PIECE;
    $('hex-running').hidden = !running;
    if (!running) {
      if ($('hex-running').contains(document.activeElement)) $('hex-file').focus();
      return;
    }
    const megabytes = (bytes) => (bytes / (1 << 20)).toFixed(1);
    $('hex-progress').max = file.size;
    $('hex-progress').value = done;
    $('hex-count').textContent = `${megabytes(done)} / ${megabytes(file.size)} MB`;
  }

  // The file's hex reader once fed all of it; null when cancelled. The
  // next piece is read while the one before is looked at.
  async function readPieces(file, run) {
    const reader = hexFile.hexReader(file.name);
    const pieceAt = (at) => file.slice(at, at + PIECE).arrayBuffer();
    let next = pieceAt(0);
    for (let at = 0; at < file.size; at += PIECE) {
      const piece = await next;
      if (run.cancelled) return null;
      if (at + PIECE < file.size) next = pieceAt(at + PIECE);
      reader.feed(new Uint8Array(piece));
      showReading(file, Math.min(file.size, at + PIECE));
    }
    return reader;
  }

  function cancelReading() {
    if (reading) reading.cancelled = true;
  }

  function keptText() {
    return sheet ? `仍显示 ${sheet.file.name}。` : '页面没有改动。';
  }

  // A file that is refused or whose reading is cancelled changes nothing:
  // the sheet, its summary and the file input still show the file opened
  // before. A file chosen while another is read takes its place.
  async function openHexFile() {
    const input = $('hex-file');
    const file = input.files[0];
    // A chooser closed without a file cancels the reading, as 取消 does.
    if (reading && file) reading.replaced = true;
    cancelReading();
    if (!file) return;
    const run = { cancelled: false, replaced: false };
    reading = run;
    if (file.size > PIECE) showStatus('hex-status', `正在读取 ${file.name}……`);
    showReading(file, 0);
    let reader = null;
    try {
      reader = await readPieces(file, run);
    } catch {
      // The browser's own reason is in English and says no more than this.
      if (run.replaced) return;
      showStatus('hex-status', `无法读取文件 '${file.name}'：浏览器读不了它，它可能已被移动或改动。${keptText()}`, 'error');
      keepChosenFile(input, sheet && sheet.file);
      return;
    } finally {
      if (reading === run) {
        reading = null;
        showReading(file, null);
      }
    }
    if (!reader) {
      if (!run.replaced) {
        showStatus('hex-status', `已取消读取 ${file.name}：${keptText()}`);
        keepChosenFile(input, sheet && sheet.file);
      }
      return;
    }
    const result = reader.finish();
    if (result.error) {
      showStatus('hex-status', `${result.error.message}${keptText()}`, 'error');
      keepChosenFile(input, sheet && sheet.file);
      return;
    }
    sheet = { found: hexFile.characterSheet(result.memory), file, characters: [] };
    showStatus('hex-status', '');
    showFound();
  }

  function showSheetCharacter(index) {
    const character = sheet.characters[index];
    page.fontList.setNumber(character.number);
    page.grid.put(pack.unpack(character.bytes, state.options), null);
    showStatus('hex-status', `字序号 ${character.number} 已放到点阵上。`, 'ok');
  }

  function addSheetToFont() {
    if (!sheet || sheet.characters.length === 0) return;
    page.fontList.merge(
      sheet.characters.map(({ number, bytes }) => ({ number, grid: pack.unpack(bytes, state.options), character: null })),
    );
    showStatus('hex-status', `已把 ${sheet.characters.length} 个字符加入字库。`, 'ok');
  }

  function wire() {
    $('hex-file').addEventListener('change', openHexFile);
    $('hex-cancel').addEventListener('click', cancelReading);
    $('hex-add-all').addEventListener('click', addSheetToFont);
    $('hex-show-erased').addEventListener('change', () => {
      if (sheet) showFound();
    });
    $('hex-sheet').addEventListener('click', (event) => {
      const tile = event.target.closest('button[data-index]');
      if (tile) showSheetCharacter(Number(tile.dataset.index));
    });
    tiles = page.virtualList.create({
      view: $('hex-sheet-view'),
      board: $('hex-sheet'),
      keep: [$('hex-dots')],
      count: () => (sheet ? sheet.characters.length : 0),
      layout: () => ({
        columns: sheetColumns(),
        width: TILE_WIDTH + TILE_GAP,
        height: TILE_HEIGHT + TILE_GAP,
        gap: TILE_GAP,
      }),
      item: (index) => sheetTile(sheet.characters[index], index),
      stops: (tile) => [tile],
      reuse: true,
      drawn: (first, end, columns) => drawSheetDots(sheet.characters, first, end, columns),
      activate: showSheetCharacter,
    });
    window.addEventListener('resize', tiles.redraw);
  }

  page.sheet = { wire, show: showSheet };
})(window.DotMatrixPage);
