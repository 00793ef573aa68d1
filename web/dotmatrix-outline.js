// Characters drawn from the fonts of the system: the family the fields
// name, checked to be installed, each glyph drawn on a canvas and sampled
// down to the grid, and a character the family lacks told apart from one
// another font would have drawn.
(function (page) {
  'use strict';

  const pack = window.DotMatrixPack;
  const blank = window.DotMatrixBlankFont;
  const { $, showStatus } = page;
  const SIZE = pack.SIZE;
  // A system font is drawn this many canvas pixels per grid cell before it is
  // sampled down, so each cell's coverage is a mean over 16 antialiased
  // pixels. Drawing a glyph costs with its size, and a whole set draws
  // thousands: more pixels would slow sets without changing what 8 x 8
  // cells show (a pixel font at its own size still lands exactly).
  const RENDER_SCALE = 4;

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
    page.fontSource.showInUse();
    return true;
  }

  function outlineSettings(family) {
    const bold = $('bold').checked;
    const pixels = Number($('font-size').value) * RENDER_SCALE;
    return {
      css: fontCss(bold, pixels, family, BLANK_DRAW),
      has: presenceTest(family, bold, pixels),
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

  // Returns a function from a code point to its grid, or to null when the
  // family lacks it; the settings are read once, for a whole set. The
  // family is the system font in use unless another is named: a font file
  // the page loaded is drawn through the very same steps.
  function glyphMaker(family = systemFont.family) {
    const settings = outlineSettings(family);
    return (codePoint) => {
      const character = String.fromCodePoint(codePoint);
      const metrics = measureOnStage(character, settings);
      return settings.has(character, metrics.width) ? renderOutline(character, metrics, settings) : null;
    };
  }

  page.outline = {
    loaded: blankFontsLoaded,
    label: () => systemFont.label,
    choose: chooseSystemFont,
    glyphMaker,
  };
})(window.DotMatrixPage);
