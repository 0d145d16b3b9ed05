// Whole runs made up from a seed: the answers a user might type, as texts of many shapes, and
// what lu-console prints for them.
import { spawnSync } from 'node:child_process';

// A small seeded generator (mulberry32): the same runs on every machine.
function randomFrom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A real typed in one of the shapes a person uses: integers, decimals, exponents, spaces.
function realText(random) {
  const value = (random() * 2 - 1) * 10 ** Math.floor(random() * 6 - 2);
  switch (Math.floor(random() * 5)) {
    case 0: return String(Math.round(value * 10));
    case 1: return value.toFixed(Math.floor(random() * 6));
    case 2: return value.toExponential(Math.floor(random() * 17));
    case 3: return ` ${value.toPrecision(1 + Math.floor(random() * 17))} `;
    default: return String(value);  // the shortest text that reads back the same double
  }
}

// The answers of a run of order n: the matrix, b, and kind-specific endings.
export function generatedAnswers(n, seed, kind = 'regular') {
  const random = randomFrom(seed);
  const answers = [String(n)];
  for (let i = 0; i < n * n; ++i) answers.push(realText(random));
  if (kind === 'singular') {
    for (let j = 1; j <= n; ++j) answers[1 + (n - 1) * n + j - 1] = '0';  // a zero last row
  }
  for (let i = 0; i < n; ++i) answers.push(realText(random));
  if (kind === 'another b') {
    answers.push('sim');
    for (let i = 0; i < n; ++i) answers.push(realText(random));
  }
  if (kind === 'bad text') answers[1 + Math.floor(random() * n * n)] = 'x1';
  if (kind === 'overflow') answers[1 + n * n] = '1e309';
  answers.push('NAO');
  return answers;
}

// lu-console's report and error line for the input, given the options.
function runConsole(console, options, input) {
  const result = spawnSync(console, options, { input, encoding: 'utf8' });
  const error = result.status === 1 ? result.stderr.trimEnd().split('\n').pop() : null;
  return { report: result.stdout, error };
}

// lu-console's report and error line for the answers, one answer a line.
export function consoleRun(console, answers, separator = '.') {
  return runConsole(console, ['--decimal-separator', separator], answers.join('\n') + '\n');
}

// lu-console's report and error line for a block of answers, read as its cells (--cells).
export function consoleCellsRun(console, block, separator = '.') {
  return runConsole(console, ['--cells', '--decimal-separator', separator], block);
}

// The answers laid out as a spreadsheet copies them: the order on a line, each row of the matrix
// on a line with its cells between tabs, then b on a line, then the rest one a line; CR LF ends
// each line.
export function spreadsheetBlock(answers) {
  const n = Number(answers[0]);
  const lines = [answers[0]];
  for (let i = 0; i < n; ++i) lines.push(answers.slice(1 + i * n, 1 + (i + 1) * n).join('\t'));
  lines.push(answers.slice(1 + n * n, 1 + n * n + n).join('\t'));
  lines.push(...answers.slice(1 + n * n + n));
  return lines.join('\r\n') + '\r\n';
}
