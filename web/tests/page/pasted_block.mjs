// The page in headless chromium, operated from outside: a block of answers pasted into a prompt.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleCellsRun, consoleRun } from '../generated_runs.mjs';
import { LuPage } from '../page_driver.mjs';
import { browser, server, freshPage, luConsole, kHeading, kOrderLine } from '../page_setup.mjs';

describe('a block of answers pasted into a prompt', () => {
  // As many cells as the native windows take: 1,100,000 cells of nine bytes, 10 MB in one paste.
  test('10 MB of 1,100,000 cells pasted at once: the run as lu-console --cells reads them', async (t) => {
    const lu = await freshPage();
    const pieces = [['1\n', 1], ['7.0000000 ', 1100000]];
    const block = pieces.map(([piece, times]) => piece.repeat(times)).join('');
    await lu.clickExecutar();
    await lu.prompt();
    await lu.putOnClipboard(pieces);
    const started = performance.now();
    await lu.keys(['Control+v']);
    await lu.waitForRunEnd();
    t.diagnostic(`1,100,000 cells (${block.length} bytes): ${Math.round(performance.now() - started)} ms from the paste to the run's end`);
    const expected = consoleCellsRun(luConsole, block);
    assert.equal(expected.error, null);
    assert.equal(await lu.report(), expected.report);
    assert.deepEqual(lu.errors, []);
    await lu.page.close();
  });

  // A browser that gives the page no more memory than it starts with (a growth refused, as when
  // the system has none left). A block's cells are split only as the run takes them, so 400,000
  // of them run as in lu-console --cells. A 12 MB text outgrows the memory before the run takes
  // it: the run ends with the error box, the report keeps its lines, and the page runs on.
  const refuseMoreMemory = () => {
    WebAssembly.Memory.prototype.grow = () => {
      throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
    };
  };
  test('400,000 cells with no memory to grow into: the run as lu-console --cells reads them', async () => {
    const lu = await LuPage.open(browser, server.url, '', undefined, refuseMoreMemory);
    const pieces = [['1\n', 1], ['7 ', 400000]];
    await lu.clickExecutar();
    await lu.prompt();
    await lu.putOnClipboard(pieces);
    await lu.keys(['Control+v']);
    await lu.waitForRunEnd();
    const expected = consoleCellsRun(luConsole, pieces.map(([piece, times]) => piece.repeat(times)).join(''));
    assert.equal(expected.error, null);
    assert.equal(await lu.report(), expected.report);
    assert.deepEqual(lu.errors, []);
    await lu.page.close();
  });
  for (const [name, block] of [['a 12 MB block', [['1\n', 1], ['7', 12 * 1024 * 1024], ['\n', 1]]]]) {
    test(`${name} with no memory to grow into: the error box, the report kept`, async () => {
      const lu = await LuPage.open(browser, server.url, '', undefined, refuseMoreMemory);
      await lu.clickExecutar();
      await lu.pasteToClose(block);
      assert.equal((await lu.errorBox()).text, 'Out of memory.');
      await lu.pressToClose('Enter');
      await lu.waitForRunEnd();
      assert.equal(await lu.report(), `${kHeading}\n${kOrderLine}\n`);
      const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
      assert.equal(report, `${kHeading}\n${kOrderLine}\n${consoleRun(luConsole, ['1', '5', '10']).report}`);
      assert.deepEqual(lu.errors, []);
      await lu.page.close();
    });
  }

  test('a paste of one cell is text in the box, cut at 255', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    const before = await lu.closings();
    const edit = () => lu.page.$eval('#InputBoxEdit', (e) => e.value);
    await lu.paste('9'.repeat(300));
    assert.equal(await edit(), '9'.repeat(255));
    await lu.page.keyboard.down('Control');
    await lu.press('a');
    await lu.page.keyboard.up('Control');
    await lu.paste(' 12,5 ');
    assert.equal(await edit(), ' 12,5 ');
    assert.equal(await lu.closings(), before, 'the prompt stays open');
    await lu.pressToClose('Enter');
    assert.equal((await lu.errorBox()).text, consoleRun(luConsole, [' 12,5 ']).error);
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});
