// The font list: the characters gathered for font.txt, each with its
// number, preview and bytes; added one at a time from the grid, edited,
// moved, removed, kept in the browser and downloaded.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const { codePointLabel } = window.DotMatrixCharsets;
  const { slotText } = window.DotMatrixHex;
  const { state, $, showStatus, writeLine, saveState, actionButton } = page;
  const SIZE = pack.SIZE;
  const numberElement = $('number');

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

  // A row of the grid the list is: the entry's cell (its preview, number,
  // character, slot and bytes), then a cell for each of its buttons.
  function entryItem(entry, index) {
    const item = document.createElement('li');
    item.setAttribute('role', 'row');
    item.dataset.number = entry.number;
    item.dataset.index = index;
    item.setAttribute('aria-rowindex', index + 1);
    item.classList.toggle('editing', entry.number === editingNumber);
    const cell = document.createElement('div');
    cell.className = 'entry';
    cell.setAttribute('role', 'gridcell');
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
      codePoint.textContent = codePointLabel(entry.character);
      title.append(character, codePoint);
    }
    if (entry.character !== null && entry.font) {
      const font = document.createElement('span');
      font.className = 'font';
      font.textContent = entry.font;
      font.title = `取自字体 ${entry.font}`;
      title.append(font);
    }
    const slot = document.createElement('span');
    slot.className = 'slot';
    slot.textContent = slotText(entry.number);
    title.append(slot);
    const bytes = document.createElement('span');
    bytes.className = 'bytes';
    writeLine(bytes, pack.formatLine(pack.pack(entry.grid, state.options)));
    cell.append(preview, title, bytes);
    const actions = document.createElement('span');
    actions.className = 'actions';
    actions.append(
      ...[
        actionButton('编辑', `编辑字序号 ${entry.number}`, 'edit', index),
        actionButton('上移', `字序号 ${entry.number} 上移`, 'up', index),
        actionButton('下移', `字序号 ${entry.number} 下移`, 'down', index),
        actionButton('删除', `删除字序号 ${entry.number}`, 'remove', index),
      ].map((button) => {
        const buttonCell = document.createElement('span');
        buttonCell.setAttribute('role', 'gridcell');
        buttonCell.append(button);
        return buttonCell;
      }),
    );
    item.append(cell, actions);
    return item;
  }

  // The focus stops of an entry: its cell, then its buttons.
  const MOVE_UP_STOP = 2;
  const MOVE_DOWN_STOP = 3;
  const entryStops = (item) => [item.firstChild, ...item.querySelectorAll('button')];

  let editingNumber = null;

  // Every entry has the same lines, so one measured entry gives the height
  // of all at the page's width.
  const LIST_GAP = 6;
  let itemPitch = 0;

  function measurePitch(list) {
    const probe = entryItem(state.entries[0], 0);
    list.replaceChildren(probe);
    itemPitch = probe.offsetHeight + LIST_GAP;
  }

  let entries = null; // the virtual list, once wired

  function showEntries() {
    const view = $('font-list-view');
    const list = $('font-list');
    $('font-empty').hidden = state.entries.length > 0;
    view.hidden = state.entries.length === 0;
    $('font-list-keys').hidden = view.hidden;
    list.setAttribute('aria-rowcount', state.entries.length);
    if (state.entries.length > 0 && itemPitch <= LIST_GAP) measurePitch(list);
    entries.show();
  }

  function wireListView() {
    entries = page.virtualList.create({
      view: $('font-list-view'),
      board: $('font-list'),
      count: () => state.entries.length,
      // Hidden (the pitch still unknown), the page shows one screenful.
      layout: () => ({ columns: 1, width: 0, height: itemPitch > LIST_GAP ? itemPitch : 100, gap: LIST_GAP }),
      item: (index) => entryItem(state.entries[index], index),
      stops: entryStops,
      reuse: false,
      activate: (index) => editEntry(index, false),
    });
    window.addEventListener('resize', () => {
      itemPitch = 0;
      showEntries();
    });
  }

  // Whoever holds on to numbers of the list (an offer to remove some) is
  // told when the list changes, so that it never acts on a list it has
  // not seen.
  const changeListeners = [];
  function listChanged() {
    saveState();
    for (const listener of changeListeners) listener();
  }

  // Puts the new entries in: one whose number is already listed takes that
  // entry's place, the others go to the end in their order.
  function mergeEntries(added) {
    const positions = new Map(state.entries.map((entry, i) => [entry.number, i]));
    for (const entry of added) {
      const at = positions.get(entry.number);
      if (at === undefined) {
        positions.set(entry.number, state.entries.length);
        state.entries.push(entry);
      } else {
        state.entries[at] = entry;
      }
    }
    editingNumber = null;
    listChanged();
    showEntries();
  }

  // Under 字序号, where the character of that number goes in the display.
  function showNumberSlot() {
    const number = pack.parseCharacterNumber(numberElement.value);
    $('number-slot').textContent = number === null ? '' : slotText(number);
  }

  function setNumber(number) {
    numberElement.value = String(number);
    showNumberSlot();
  }

  function addEntry() {
    const number = pack.parseCharacterNumber(numberElement.value);
    if (number === null) {
      showStatus('font-status', '字序号须为 1 到 5119 之间的整数。', 'error');
      numberElement.focus();
      return;
    }
    const replacing = state.entries.some((entry) => entry.number === number);
    const character = page.grid.character();
    const font = character === null ? null : page.grid.font();
    mergeEntries([{ number, grid: pack.copyGrid(page.grid.current()), character, font }]);
    showStatus('font-status', `${replacing ? '已更新' : '已加入'}字序号 ${number}。`, 'ok');
    if (number < pack.MAX_CHARACTER_NUMBER) setNumber(number + 1);
  }
  // From the 编辑 button the focus goes on to the grid, to draw; from the
  // entry itself (Enter) it stays in the list, for the keyboard's next step.
  function editEntry(index, toGrid = true) {
    const entry = state.entries[index];
    editingNumber = entry.number;
    setNumber(entry.number);
    page.grid.put(pack.copyGrid(entry.grid), entry.character, entry.font);
    showEntries();
    showStatus('font-status', `正在编辑字序号 ${entry.number}：改好点阵后点“加入字库”保存。`);
    if (toGrid) page.grid.focus();
  }

  function moveEntry(index, step) {
    const target = index + step;
    if (target < 0 || target >= state.entries.length) return;
    [state.entries[index], state.entries[target]] = [state.entries[target], state.entries[index]];
    listChanged();
    // The focus follows the entry, on the button that moved it.
    entries.moveTo(target, step < 0 ? MOVE_UP_STOP : MOVE_DOWN_STOP);
  }

  function removeEntry(index) {
    const [removed] = state.entries.splice(index, 1);
    if (removed.number === editingNumber) editingNumber = null;
    listChanged();
    showEntries();
    showStatus('font-status', `已删除字序号 ${removed.number}。`, 'ok');
  }

  // Removes the entries of these numbers; returns how many there were.
  function removeNumbers(numbers) {
    const removing = new Set(numbers);
    const before = state.entries.length;
    state.entries = state.entries.filter((entry) => !removing.has(entry.number));
    if (removing.has(editingNumber)) editingNumber = null;
    listChanged();
    showEntries();
    return before - state.entries.length;
  }

  function clearEntries() {
    if (state.entries.length === 0) return;
    if (!window.confirm(`清空字库中的 ${state.entries.length} 个字符？`)) return;
    state.entries = [];
    editingNumber = null;
    listChanged();
    showEntries();
    showStatus('font-status', '字库已清空。', 'ok');
  }

  function downloadFont() {
    if (state.entries.length === 0) {
      showStatus('font-status', '字库为空，没有可下载的内容。', 'error');
      return;
    }
    const text = pack.formatFontFile(state.entries, state.options);
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = 'font.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
    const commands = '运行 quorvane < font.txt 转换，或 quorvane --hex display.hex < font.txt 写入 hex 文件';
    showStatus('font-status', `已下载 ${state.entries.length} 个字符：${commands}。`, 'ok');
  }

  function wireFontList() {
    $('add').addEventListener('click', addEntry);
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
    numberElement.addEventListener('input', showNumberSlot);
    numberElement.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') addEntry();
    });
    $('download').addEventListener('click', downloadFont);
    $('clear-list').addEventListener('click', clearEntries);
  }

  function wire() {
    wireFontList();
    wireListView();
    showEntries();
    showNumberSlot();
  }

  page.fontList = {
    wire,
    show: showEntries,
    merge: mergeEntries,
    removeNumbers,
    onChange: (listener) => changeListeners.push(listener),
    setNumber,
  };
})(window.DotMatrixPage);
