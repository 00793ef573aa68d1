// A list of thousands of items shown as a few: only the items in and near
// the view are in the document, each placed at the spot its index gives it,
// in rows of one or more columns. The list is one stop in the Tab order:
// one focus stop inside it carries tabindex 0 and the others -1 (a roving
// tabindex), the arrow keys, Home, End, Page Up and Page Down move it, the
// item under it is kept in the document and scrolled into view, and focus
// stays on it however often the list is drawn again. An item may hold
// several stops in a row (an entry and its buttons), which the left and
// right arrows move between. The font list and the hex file's sheet are
// both one of these.
(function (page) {
  'use strict';

  const OVERSCAN_ROWS = 1;

  // options:
  //   view, board: the scrolling element, and the one the items go in;
  //   keep: elements of the board drawn over the items, kept first in it;
  //   count(): how many items;
  //   layout(): { columns, width, height, gap }, the pitch of a column and
  //     a row (height 0 while it is not known yet) and the gap below the last;
  //   item(index, column, row): a new element for the item, not yet placed;
  //   stops(element): the item's focus stops, left to right;
  //   reuse: whether an element already drawn may be kept while the columns
  //     stay the same (its content then depends on its index only);
  //   drawn(first, end, columns): told which items were drawn;
  //   activate(index): what Enter on a stop that is no button does.
  function create(options) {
    const { view, board } = options;
    let active = 0; // the item that holds the list's stop
    let activeStop = 0; // and which of its stops
    let shown = new Map(); // index -> element
    let shownColumns = 0;

    const clampIndex = (index) => Math.max(0, Math.min(options.count() - 1, index));

    // A list of one column leaves the items' left to the style sheet.
    function place(element, index, layout) {
      if (layout.columns > 1) element.style.left = `${(index % layout.columns) * layout.width}px`;
      element.style.top = `${Math.floor(index / layout.columns) * layout.height}px`;
    }

    // The view's height, or the window's while the view has none yet.
    const viewHeight = () => view.clientHeight || window.innerHeight;

    function visibleRange(layout) {
      const count = options.count();
      if (!layout.height) return [0, Math.min(count, layout.columns)];
      const firstRow = Math.max(0, Math.floor(view.scrollTop / layout.height) - OVERSCAN_ROWS);
      const rows = Math.ceil(viewHeight() / layout.height) + 2 * OVERSCAN_ROWS;
      return [firstRow * layout.columns, Math.min(count, (firstRow + rows) * layout.columns)];
    }

    // The items whose rows the view shows whole (at least one row, the
    // first that starts in view): where Tab may come into the list without
    // the view moving.
    function wholeRange(layout) {
      const count = options.count();
      if (!layout.height) return [0, Math.min(count, layout.columns)];
      const bottom = view.scrollTop + viewHeight();
      // A pixel's leeway: a zoomed view scrolls by fractions of one.
      const firstRow = Math.ceil((view.scrollTop - 1) / layout.height);
      const endRow = Math.max(firstRow + 1, Math.floor((bottom + (layout.gap || 0) + 1) / layout.height));
      const first = Math.min(count - 1, firstRow * layout.columns);
      return [first, Math.min(count, Math.max(first + 1, endRow * layout.columns))];
    }

    // Marks the one stop that Tab reaches: the active item's active stop.
    function setStops(element, index) {
      const stops = options.stops(element);
      const activeHere = index === active;
      stops.forEach((stop, i) => {
        stop.tabIndex = activeHere && i === Math.min(activeStop, stops.length - 1) ? 0 : -1;
      });
      return stops;
    }

    function show() {
      const count = options.count();
      const hadFocus = board.contains(document.activeElement);
      if (count === 0) {
        shown = new Map();
        board.replaceChildren(...(options.keep || []));
        return;
      }
      active = clampIndex(active);
      const layout = options.layout();
      // The board's height first: the view's own height may follow it.
      board.style.height = `${Math.ceil(count / layout.columns) * layout.height - (layout.gap || 0)}px`;
      const [first, end] = visibleRange(layout);
      const reusable = options.reuse && layout.columns === shownColumns ? shown : new Map();
      const elements = new Map();
      const take = (index) => {
        const element = reusable.get(index) || options.item(index);
        place(element, index, layout);
        setStops(element, index);
        elements.set(index, element);
      };
      // The stop follows the view while the focus is elsewhere, so that Tab
      // comes into the list where the user sees it; while the focus is in the
      // list, its item stays in the document, in view or not.
      const [wholeFirst, wholeEnd] = wholeRange(layout);
      if (!hadFocus && (active < wholeFirst || active >= wholeEnd)) {
        active = wholeFirst;
        activeStop = 0;
      }
      if (active < first) take(active);
      for (let index = first; index < end; index++) take(index);
      if (active >= end) take(active);
      board.replaceChildren(...(options.keep || []), ...elements.values());
      shown = elements;
      shownColumns = layout.columns;
      if (options.drawn) options.drawn(first, end, layout.columns);
      if (hadFocus && !board.contains(document.activeElement)) focusActive();
    }

    function activeStopElement() {
      const element = shown.get(active);
      if (!element) return null;
      const stops = options.stops(element);
      return stops[Math.min(activeStop, stops.length - 1)] || null;
    }

    function focusActive() {
      const stop = activeStopElement();
      if (stop) stop.focus({ preventScroll: true });
    }

    // Scrolls the view so that the item is in it.
    function reveal(index) {
      const layout = options.layout();
      if (!layout.height) return;
      const top = Math.floor(index / layout.columns) * layout.height;
      if (top < view.scrollTop) view.scrollTop = top;
      else if (top + layout.height > view.scrollTop + view.clientHeight) {
        view.scrollTop = top + layout.height - view.clientHeight;
      }
    }

    // Gives the list's stop to the item (and stop), scrolls it into view,
    // draws the list and puts the focus there.
    function moveTo(index, stop = activeStop) {
      if (options.count() === 0) return;
      active = clampIndex(index);
      activeStop = Math.max(0, stop);
      reveal(active);
      show();
      focusActive();
    }

    function rowsPerView() {
      const layout = options.layout();
      return layout.height ? Math.max(1, Math.floor(view.clientHeight / layout.height)) : 1;
    }

    function stopCount() {
      const element = shown.get(active);
      return element ? options.stops(element).length : 1;
    }

    // The key's new place as [index, stop], or null for a key the list leaves
    // alone.
    function target(key) {
      const { columns } = options.layout();
      const page = rowsPerView() * columns;
      const several = stopCount() > 1;
      const moves = {
        ArrowDown: () => [active + columns, activeStop],
        ArrowUp: () => [active - columns, activeStop],
        ArrowRight: () => (several ? [active, Math.min(activeStop + 1, stopCount() - 1)] : [active + 1, 0]),
        ArrowLeft: () => (several ? [active, Math.max(activeStop - 1, 0)] : [active - 1, 0]),
        Home: () => [0, activeStop],
        End: () => [options.count() - 1, activeStop],
        PageDown: () => [active + page, activeStop],
        PageUp: () => [active - page, activeStop],
      };
      return moves[key] ? moves[key]() : null;
    }

    // The item an element is in: the child of the board that holds it.
    function itemOf(node) {
      let element = node;
      while (element && element.parentElement !== board) element = element.parentElement;
      return element && element.dataset.index !== undefined ? element : null;
    }

    function onKey(event) {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const element = itemOf(event.target);
      if (!element) return;
      // The stop that has the focus is the active one, however it got there.
      active = Number(element.dataset.index);
      const stopAt = options.stops(element).indexOf(event.target);
      if (stopAt >= 0) activeStop = stopAt;
      if (event.key === 'Enter' && event.target.tagName !== 'BUTTON') {
        event.preventDefault();
        options.activate(active);
        return;
      }
      const to = target(event.key);
      if (!to) return;
      event.preventDefault();
      moveTo(to[0], to[1]);
    }

    // A click or a focus by any other means makes that stop the active one.
    function onFocus(event) {
      const element = itemOf(event.target);
      if (!element) return;
      const stopAt = options.stops(element).indexOf(event.target);
      if (stopAt < 0) return;
      const index = Number(element.dataset.index);
      if (index === active && stopAt === activeStop) return;
      const previous = shown.get(active);
      active = index;
      activeStop = stopAt;
      if (previous) setStops(previous, Number(previous.dataset.index));
      setStops(element, index);
    }

    board.addEventListener('keydown', onKey);
    board.addEventListener('focusin', onFocus);
    const redraw = page.onNextFrame(show);
    view.addEventListener('scroll', redraw);

    return {
      show,
      redraw,
      moveTo,
      // Back to the first item, the view at its top, nothing kept.
      reset() {
        active = 0;
        activeStop = 0;
        shown = new Map();
        view.scrollTop = 0;
      },
    };
  }

  page.virtualList = { create };
})(window.DotMatrixPage);
