'use strict';
// The tables of cases under tests/cases/ that the page's tests and the C++
// tests (tests/cases/case_table.h) both read: one case a line, its fields
// apart by tabs, '#' lines and empty lines left out; a field spells a tab,
// a line end or any byte as \t, \n, \r, \\ and \xHH (a byte read as one
// latin1 character).
const fs = require('node:fs');
const path = require('node:path');

const CASES = path.join(__dirname, '..', '..', 'tests', 'cases');

function unescaped(field) {
  return field.replace(/\\(x[0-9A-Fa-f]{2}|.)/g, (_, kind) => {
    if (kind[0] === 'x' && kind.length === 3) return String.fromCharCode(parseInt(kind.slice(1), 16));
    return { n: '\n', r: '\r', t: '\t' }[kind] || kind;
  });
}

// The cases of tests/cases/`name`, each with `fields` fields.
function caseTable(name, fields) {
  const cases = fs
    .readFileSync(path.join(CASES, name), 'utf8')
    .split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => line.split('\t').map(unescaped));
  for (const fieldsOfLine of cases) {
    if (fieldsOfLine.length !== fields) throw new Error(`${name}: a case without ${fields} fields: ${fieldsOfLine.join('\t')}`);
  }
  if (cases.length === 0) throw new Error(`no case in ${name}`);
  return cases;
}

module.exports = { caseTable };
