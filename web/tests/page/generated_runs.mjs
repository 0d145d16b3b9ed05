// The page in headless chromium, operated from outside: generated whole runs equal lu-console byte for byte.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun, generatedAnswers } from '../generated_runs.mjs';
import { freshPage, luConsole } from '../page_setup.mjs';

describe('generated whole runs equal lu-console byte for byte', () => {
  const cases = [
    [1, 11, 'regular'], [2, 12, 'regular'], [3, 13, 'another b'], [4, 14, 'singular'],
    [5, 15, 'bad text'], [7, 16, 'overflow'], [10, 17, 'regular'], [20, 18, 'another b'],
    [33, 19, 'regular'], [50, 20, 'regular'], [50, 21, 'another b'],
  ];
  for (const [n, seed, kind] of cases) {
    test(`order ${n}, ${kind}`, async () => {
      const lu = await freshPage();
      const answers = generatedAnswers(n, seed, kind);
      const expected = consoleRun(luConsole, answers);
      assert.deepEqual(await lu.runAnsweredInPage(answers), expected);
      await lu.page.close();
    });
  }
});
