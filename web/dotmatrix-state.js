// What the page's scripts share: the options and the font list, kept in the
// browser's local storage across visits, and the small helpers every part
// of the page writes its texts with. Loaded first; each script after it
// adds its part to window.DotMatrixPage.
(function () {
  'use strict';

  const pack = window.DotMatrixPack;
  const SIZE = pack.SIZE;
  const STORAGE_KEY = 'quorvane-dotmatrix';

  const state = {
    options: { ...pack.DEFAULT_OPTIONS },
    entries: [], // { number, grid, character, font }, in file order
  };

  const $ = (id) => document.getElementById(id);

  function showStatus(id, text, kind) {
    const element = $(id);
    element.textContent = text;
    element.className = 'status' + (kind ? ' ' + kind : '');
  }

  // Copies the element's text (or the text given for it); where the
  // browser refuses the clipboard, selects the element and tries the older
  // copy command. True when it was copied.
  async function copyText(element, text = element.textContent) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch (error) {
      const range = document.createRange();
      range.selectNodeContents(element);
      const selection = window.getSelection();
      selection.removeAllRanges();
      selection.addRange(range);
      try {
        return document.execCommand('copy');
      } catch (fallbackError) {
        return false;
      }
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

  function savedCharacter(value) {
    return Number.isInteger(value) && value >= 0 && value <= 0x10ffff ? value : null;
  }

  function loadState() {
    let saved;
    try {
      saved = JSON.parse(localStorage.getItem(STORAGE_KEY) || 'null');
    } catch (error) {
      saved = null;
    }
    if (!saved || typeof saved !== 'object') return;
    state.options = pack.normalizeOptions(saved.options);
    const seen = new Set();
    for (const entry of Array.isArray(saved.entries) ? saved.entries : []) {
      const number = entry && pack.parseCharacterNumber(String(entry.number));
      if (number === null || seen.has(number) || !isByteList(entry.rows)) continue;
      seen.add(number);
      const character = savedCharacter(entry.character);
      const font = character !== null && typeof entry.font === 'string' ? entry.font : null;
      state.entries.push({ number, grid: rowsToGrid(entry.rows), character, font });
    }
  }

  function saveState() {
    const saved = {
      options: state.options,
      entries: state.entries.map((entry) => ({
        number: entry.number,
        rows: gridToRows(entry.grid),
        ...(entry.character === null ? {} : { character: entry.character }),
        ...(entry.character === null || !entry.font ? {} : { font: entry.font }),
      })),
    };
    try {
      localStorage.setItem(STORAGE_KEY, JSON.stringify(saved));
    } catch (error) {
      showStatus('font-status', '无法保存到浏览器本地存储；请及时下载字库。', 'error');
    }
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

  // Calls fn at the next frame, once however often it is asked for before.
  function onNextFrame(fn) {
    let pending = false;
    return () => {
      if (pending) return;
      pending = true;
      requestAnimationFrame(() => {
        pending = false;
        fn();
      });
    };
  }

  // A button that carries its action and its entry's index in data
  // attributes, for one listener on its list to handle them all: a list of
  // thousands is built without thousands of closures. Its title names it
  // for everyone, so that no two controls share one name.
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

  window.DotMatrixPage = {
    state,
    $,
    showStatus,
    copyText,
    writeLine,
    loadState,
    saveState,
    keepChosenFile,
    onNextFrame,
    actionButton,
  };
})();
