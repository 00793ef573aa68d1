// The tool's own C++ in the page: dotmatrix-core.js (built from the
// command's sources with Emscripten, installed beside the page) reads the
// font files the user opens exactly as `quorvane glyphs` reads them, with
// the command's words for every refusal. This script loads it and runs a
// command line on files held in memory. When the core cannot load (the
// script is missing or damaged), the page says so and its grid still
// works.
(function (page) {
  'use strict';

  const LOAD_FAILED =
    '无法载入字体核心 dotmatrix-core.js（文件缺失或已损坏）：字体文件无法打开；点阵、系统字体和字库仍可使用。';

  const gbk = new TextDecoder('gbk');
  const utf8 = new TextEncoder();

  let core = null;
  let session = 0;

  function load() {
    if (typeof window.DotMatrixCore !== 'function') {
      return Promise.reject(new Error('dotmatrix-core.js not loaded'));
    }
    return window.DotMatrixCore().then((module) => {
      core = module;
      session = core._sessionNew();
    });
  }

  // Bytes copied into the module's memory; the caller frees them.
  function copyIn(bytes) {
    const at = core._malloc(Math.max(bytes.length, 1));
    core.HEAPU8.set(bytes, at);
    return at;
  }

  function withText(text, use) {
    const at = copyIn(utf8.encode(`${text}\0`));
    try {
      return use(at);
    } finally {
      core._free(at);
    }
  }

  // Hands in a file under `name`, replacing one of that name.
  function handFile(name, bytes) {
    const at = copyIn(bytes);
    try {
      withText(name, (nameAt) => core._sessionHandFile(session, nameAt, at, bytes.length));
    } finally {
      core._free(at);
    }
  }

  function dropFile(name) {
    withText(name, (nameAt) => core._sessionDropFile(session, nameAt));
  }

  // The module's memory may have grown during the run: HEAPU8 is read
  // again after it.
  function stream(which) {
    const at = core._sessionStream(session, which);
    return core.HEAPU8.slice(at, at + core._sessionStreamSize(session, which));
  }

  function written(name) {
    return withText(name, (nameAt) => {
      const size = core._sessionWrittenSize(session, nameAt);
      if (size < 0) return null;
      const at = core._sessionWritten(session, nameAt);
      return core.HEAPU8.slice(at, at + size);
    });
  }

  // Runs the command line `args` on the files handed in: { status, out,
  // err, written(name) }, out and written files as bytes, err as text (the
  // tool writes GBK).
  function run(args) {
    const joined = utf8.encode(args.map((arg) => `${arg}\0`).join(''));
    const at = copyIn(joined);
    let status;
    try {
      status = core._sessionRun(session, at, joined.length);
    } finally {
      core._free(at);
    }
    return { status, out: stream(0), err: gbk.decode(stream(1)).trimEnd(), written };
  }

  const ready = load();
  ready.catch(() => {
    const said = document.getElementById('core-status');
    if (said) {
      said.textContent = LOAD_FAILED;
      said.className = 'status error';
      said.hidden = false;
    }
  });

  page.core = { ready, run, handFile, dropFile, LOAD_FAILED, isReady: () => core !== null };
})(window.DotMatrixPage);
