// The font the page draws characters from: a bitmap font file the user
// opened (PSF, .psf.gz, BDF), or else the fonts of the system; the line that
// says which is in use, and the character field drawn onto the grid.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const fonts = window.DotMatrixFonts;
  const { $, showStatus, keepChosenFile } = page;

  let bitmapFont = null; // { font, name, file } while a font file is open

  function firstCharacter(text) {
    return Array.from(text)[0] || '';
  }

  // Returns a function from a code point to its grid, or to null when the
  // font in use has no glyph for it.
  function glyphSource() {
    if (bitmapFont) return (codePoint) => bitmapFont.font.glyphFor(codePoint);
    return page.outline.glyphMaker();
  }

  function fontLabel() {
    return bitmapFont ? bitmapFont.name : page.outline.label();
  }

  function showFontInUse() {
    let text = `正在使用：系统字体 ${page.outline.label()}`;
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
      const label = window.DotMatrixCharsets.codePointLabel(codePoint);
      const text = `字体 ${fontLabel()} 里没有“${character}”（${label}），点阵未改动。`;
      showStatus('render-status', text, 'error');
      return;
    }
    showStatus('render-status', '');
    page.grid.put(glyph, codePoint);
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

  function wire() {
    for (const id of ['char', 'font-size', 'threshold', 'bold']) {
      $(id).addEventListener('input', renderCharacter);
    }
    for (const id of ['font-family', 'font-name']) {
      $(id).addEventListener('input', () => {
        if (page.outline.choose()) renderCharacter();
      });
    }
    $('font-file').addEventListener('change', openFontFile);
    $('close-font').addEventListener('click', closeFontFile);
    showFontInUse();
    page.outline.loaded.then(() => {
      if (firstCharacter($('char').value)) renderCharacter();
    });
  }

  page.fontSource = { wire, glyphSource, showInUse: showFontInUse };
})(window.DotMatrixPage);
