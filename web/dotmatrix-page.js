// The dot-matrix page: its parts, each in a script of its own loaded before
// this one (see dotmatrix.html), wired together once the saved options and
// font list are read back. Classic scripts, so the page works from a file
// path.
(function (page) {
  'use strict';

  page.loadState();
  page.grid.wire();
  page.fontSource.wire();
  page.fontList.wire();
  page.sets.wire();
  page.sheet.wire();
  page.message.wire();
})(window.DotMatrixPage);
