// The page in headless chromium, operated from outside: the report as a text area, typed into
// before a run.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { freshPage, luConsole } from '../page_setup.mjs';

describe('the report as a text area, typed into before a run', () => {
  // What the user typed into an empty report, then a run: its lines follow (AddLine), and the
  // caret is left after them, where the user types on once back in the report.
  const typedBeforeRuns = [
    ['nothing', [], ''],
    ['a text without a line break', [{ text: 'nota' }], 'nota'],
    ['a text and Enter', [{ text: 'nota' }, 'Enter'], 'nota\n'],
    ['a text and Enter twice', [{ text: 'nota' }, 'Enter', 'Enter'], 'nota\n\n'],
    ['Enter alone', ['Enter'], '\n'],
    ['a text and Enter, then back to the end of the text', [{ text: 'nota' }, 'Enter', 'Backspace'], 'nota'],
    ['a pasted text that ends in a line break', [{ paste: 'nota\n' }], 'nota\n'],
    ['a pasted text that ends in two line breaks', [{ paste: 'nota\n\n' }], 'nota\n\n'],
    ['a pasted text that ends in three CR LF', [{ paste: 'a\r\nnota\r\n\r\n\r\n' }], 'a\nnota\n\n\n'],
  ];
  // What the browser gives assistive technology is the report's text, and for an empty last line
  // (where the caret is) one line break more.
  const accessibleValueOf = (report) => (report.endsWith('\n') ? `${report}\n` : report);
  for (const [name, steps, typed] of typedBeforeRuns) {
    test(`a run after ${name}, then typing on`, async () => {
      const lu = await freshPage();
      await lu.keys(steps);
      assert.equal(await lu.report(), typed);
      const { report } = await lu.runAnsweredInPage(['1', '4', '2']);
      const lines = consoleRun(luConsole, ['1', '4', '2']).report;
      const expected = typed === '' || typed.endsWith('\n') ? typed + lines : `${typed}\n${lines.slice(0, -1)}`;
      assert.equal(report, expected);
      assert.equal(await lu.accessibleValue(), accessibleValueOf(expected));
      assert.equal(await lu.focusedId(), 'Button2');
      await lu.keys(['Shift+Tab*2', { text: 'fim' }]);
      assert.equal(await lu.focusedId(), 'Memo1');
      assert.equal(await lu.report(), expected + 'fim');
      await lu.page.close();
    });
  }

});
