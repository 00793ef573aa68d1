// The page's message parts: 下载 map.tsv beside 下载 font.txt, and 预览消息,
// the message drawn as a band of the list's glyphs, side by side with no
// gap as the display lays them out, with the characters it cannot draw
// named and the numbers as the one line `quorvane message` writes.
(function (page) {
  'use strict';

  const message = window.DotMatrixMessage;
  const pack = window.DotMatrixPack;
  const { state, $, showStatus, copyText } = page;
  const SIZE = pack.SIZE;
  const CELL = 3;

  function download(text, name) {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/tab-separated-values' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function downloadMap() {
    const { text, leftOut } = message.mapTable(state.entries);
    const count = text.split('\n').length - 2;
    if (count === 0) {
      showStatus('font-status', '字库中没有带字符的条目，没有可下载的 map.tsv。', 'error');
      return;
    }
    download(text, 'map.tsv');
    const left = leftOut ? `；${leftOut} 个手绘条目没有字符，未写入` : '';
    showStatus('font-status', `已下载 map.tsv：${count} 个字符${left}。运行 quorvane message --map map.tsv 文字，得到字序号。`, 'ok');
  }

  // Each line a band of eight dot rows; a character the list lacks is a
  // framed blank.
  function drawBand(canvas, text) {
    const grids = new Map(state.entries.map((entry) => [entry.number, entry.grid]));
    const numbers = message.numbersOf(state.entries);
    const lines = text.split('\n').map((line) => [...line.replace(/\r$/, '')]);
    const width = Math.max(1, ...lines.map((line) => line.length)) * SIZE * CELL;
    canvas.width = width;
    canvas.height = Math.max(1, lines.length) * (SIZE + 2) * CELL;
    const context = canvas.getContext('2d');
    context.fillStyle = '#1f1f23';
    context.fillRect(0, 0, canvas.width, canvas.height);
    lines.forEach((line, row) => {
      const top = row * (SIZE + 2) * CELL;
      line.forEach((character, column) => {
        const left = column * SIZE * CELL;
        const number = numbers.get(character.codePointAt(0));
        if (number === undefined) {
          context.strokeStyle = '#8a8a93';
          context.strokeRect(left + 0.5, top + 0.5, SIZE * CELL - 1, SIZE * CELL - 1);
          return;
        }
        const grid = grids.get(number);
        context.fillStyle = '#ff4a3d';
        for (let y = 0; y < SIZE; y++) {
          for (let x = 0; x < SIZE; x++) {
            if (grid[y][x]) context.fillRect(left + x * CELL, top + y * CELL, CELL, CELL);
          }
        }
      });
    });
  }

  function showMessage() {
    const text = $('message-text').value;
    const { lines, missing } = message.messageNumbers(text, state.entries);
    drawBand($('message-band'), text);
    $('message-numbers').textContent = lines.join('\n');
    const names = missing.map(
      (m) => `第 ${m.line} 行第 ${m.column} 列：“${m.character}” ${window.DotMatrixCharsets.codePointLabel(m.codePoint)} 不在字库中。`,
    );
    if (missing.length) names.push(`共 ${missing.length} 个字符不在字库中。`);
    $('message-missing').textContent = names.join('\n');
    $('message-missing').className = 'status' + (missing.length ? ' error' : '');
  }

  async function copyNumbers() {
    const copied = await copyText($('message-numbers'));
    showStatus('message-copy-status', copied ? '已复制。' : '浏览器不允许复制，已选中，请按 Ctrl+C。', copied ? 'ok' : 'error');
  }

  function wire() {
    $('download-map').addEventListener('click', downloadMap);
    $('message-text').addEventListener('input', showMessage);
    $('message-copy').addEventListener('click', copyNumbers);
    showMessage();
  }

  page.message = { wire, show: showMessage };
})(window.DotMatrixPage);
