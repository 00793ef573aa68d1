// 整套加入: a whole set of characters, typed as ranges, named sets or text,
// made into glyphs in the font in use a slice at a time (the page free to
// paint its progress and take a cancel between slices), then put into the
// font list in one step.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const charsets = window.DotMatrixCharsets;
  const { $, showStatus, copyText } = page;

  function missingText(missing) {
    const shown = missing.slice(0, 8).map(charsets.namedCodePoint).join('、');
    return `字体里没有 ${missing.length} 个字符（${shown}${missing.length > 8 ? ' 等' : ''}），已跳过。`;
  }

  // Every skipped character, under the status's short form: each run of
  // code points as a part of a set (U+4E04-U+4E06), the characters beside
  // it (丄…丆) in a span that a selection leaves out, so that what is
  // selected or copied pastes back into the field as a set.
  let skippedSet = '';

  function skippedPart(from, to) {
    const part = document.createElement('span');
    part.className = 'part';
    const label = charsets.codePointLabel;
    part.textContent = from === to ? label(from) : `${label(from)}-${label(to)}`;
    const characters = charsets.runCharacters(from, to);
    if (!characters) return [part];
    const shown = document.createElement('span');
    shown.className = 'shown';
    shown.textContent = ` ${characters}`;
    return [part, shown];
  }

  function showSkipped(missing) {
    $('skipped').hidden = missing.length === 0;
    $('skipped').open = false;
    $('skipped-count').textContent = `跳过的 ${missing.length} 个字符`;
    const parts = charsets.runsOf(missing).map(([from, to]) => skippedPart(from, to));
    $('skipped-list').replaceChildren(...parts.flatMap((part, i) => (i ? [', ', ...part] : part)));
    skippedSet = charsets.rangesText(missing);
    showStatus('skipped-copy-status', '');
  }

  async function copySkipped() {
    const copied = await copyText($('skipped-list'), skippedSet);
    if (copied) showStatus('skipped-copy-status', '已复制。', 'ok');
    else showStatus('skipped-copy-status', '浏览器不允许复制：请选中上面的列表，按 Ctrl+C。', 'error');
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
  // A refused font ends it with an Error in the command's words.
  async function makeGlyphs(set, first, run) {
    const glyphsOf = page.fontSource.glyphRun();
    const added = [];
    const missing = [];
    let i = 0;
    let slice = 64;
    while (i < set.count) {
      const started = performance.now();
      const codePoints = [];
      for (let k = i; k < Math.min(set.count, i + slice); k++) codePoints.push(set.at(k));
      glyphsOf(codePoints).forEach((glyph, k) => {
        const number = first + i + k;
        if (glyph) added.push({ number, grid: glyph.grid, character: codePoints[k], font: glyph.font });
        else missing.push({ number, codePoint: codePoints[k] });
      });
      i += codePoints.length;
      // As many glyphs a slice as take about SLICE_MS.
      const took = performance.now() - started;
      slice = Math.max(16, Math.min(2048, Math.round((slice * SLICE_MS) / Math.max(took, 1))));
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
    showSkipped([]);
    offerRemoval([]);
    const set = charsets.parseCharacterSet($('batch-chars').value);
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
    } catch (error) {
      showStatus('font-status', `${error.message || error} 字库没有改动。`, 'error');
      return;
    } finally {
      batch = null;
      showBatchProgress(null);
    }
    if (!made) {
      showStatus('font-status', '已取消：字库没有改动。');
      return;
    }
    const { added } = made;
    const missing = made.missing.map(({ codePoint }) => codePoint);
    showSkipped(missing);
    if (added.length === 0) {
      showStatus('font-status', `没有加入任何字符：${missingText(missing)}`, 'error');
      return;
    }
    const listed = new Set(page.state.entries.map((entry) => entry.number));
    const replaced = added.filter((entry) => listed.has(entry.number)).length;
    const stale = made.missing.map(({ number }) => number).filter((number) => listed.has(number));
    page.fontList.merge(added);
    const range = `字序号 ${first} 到 ${first + set.count - 1}`;
    const skipped = missing.length ? missingText(missing) : '';
    showStatus(
      'font-status',
      `已加入 ${added.length} 个字符，${range}。${fontsText(added)}${replacedText(replaced)}${staleText(stale)}${skipped}`,
      missing.length || stale.length ? '' : 'ok',
    );
    offerRemoval(stale);
  }

  // With several fonts, how many glyphs each gave, in the order of their
  // first glyphs: the user knows which to look over, as the command says
  // on standard error.
  function fontsText(added) {
    const counts = new Map();
    for (const { font } of added) counts.set(font, (counts.get(font) || 0) + 1);
    if (counts.size < 2) return '';
    const parts = [...counts].map(([font, count]) => `${font} ${count} 个`);
    return `取自 ${parts.join('、')}。`;
  }

  function replacedText(replaced) {
    return replaced ? `其中 ${replaced} 个替换了字库里同字序号的先前条目。` : '';
  }

  // Numbers in order as parts of a list, a run of consecutive ones as one
  // range: 1-3, 7.
  function numberRanges(numbers) {
    return charsets
      .runsOf(numbers)
      .map(([from, to]) => (from === to ? `${from}` : `${from}-${to}`))
      .join(', ');
  }

  // An earlier entry at a number whose new character the font lacks would
  // go into the display as if it were that character: it is named, never
  // kept in silence.
  function staleText(stale) {
    if (stale.length === 0) return '';
    return (
      `字库里仍有 ${stale.length} 个先前的条目，它们的字序号上的新字符字体里没有：` +
      `字序号 ${numberRanges(stale)}。`
    );
  }

  let offered = []; // the numbers 移除这些条目 removes, while it is shown

  function offerRemoval(numbers) {
    offered = numbers;
    $('stale').hidden = numbers.length === 0;
  }

  function removeStale() {
    const numbers = offered;
    const removed = page.fontList.removeNumbers(numbers);
    showStatus('font-status', `已移除 ${removed} 个先前的条目：字序号 ${numberRanges(numbers)}。`, 'ok');
  }


  function wire() {
    $('batch-add').addEventListener('click', addCharacterSet);
    $('batch-cancel').addEventListener('click', cancelCharacterSet);
    $('skipped-copy').addEventListener('click', copySkipped);
    $('stale-remove').addEventListener('click', removeStale);
    // Any change to the list withdraws the offer: it was made for the list
    // as it stood.
    page.fontList.onChange(() => offerRemoval([]));
  }

  page.sets = { wire };
})(window.DotMatrixPage);
