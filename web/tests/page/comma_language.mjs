// The page in headless chromium, operated from outside: a comma language.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { LuPage, launchChromium } from '../page_driver.mjs';
import { browser, server, freshPage, luConsole } from '../page_setup.mjs';

describe('a comma language', () => {
  test('pt-BR reads and writes reals with a comma', async () => {
    const commaBrowser = await launchChromium('pt-BR');
    try {
      const lu = await LuPage.open(commaBrowser, server.url);
      const answers = ['2', '1,5', '0', '0', '1e3', '0,75', ',', 'NAO'];
      const run = await lu.runAnsweredInPage(answers);
      assert.deepEqual(run, consoleRun(luConsole, answers, ','));
      assert.match(run.report, /\nx\[1\] = 0,5 \n/);
    } finally {
      await commaBrowser.close();
    }
  });

  test('a change of language takes effect for the next run', async () => {
    const lu = await freshPage();
    assert.match((await lu.runAnsweredInPage(['1', '1.5', '3'])).report, /\nx\[1\] = 2 \n/);
    await lu.changeLanguage(browser, 'pt-BR');
    assert.match((await lu.runAnsweredInPage(['1', '2', '1'])).report, /\nx\[1\] = 0,5 \n/);
    await lu.changeLanguage(browser, 'en-US');
    assert.match((await lu.runAnsweredInPage(['1', '2', '1'])).report, /\nx\[1\] = 0.5 \n \n$/);
    await lu.page.close();
  });

  test('a change of language while a prompt is open takes effect for the answers after it', async () => {
    const lu = await freshPage();
    await lu.clickExecutar();
    await lu.answerAll(['2', '1.5']);
    await lu.prompt();
    await lu.changeLanguage(browser, 'pt-BR');
    await lu.answerAll(['0', '0', '1,5', '3', '3', '']);
    await lu.waitForRunEnd();
    const report = await lu.report();
    assert.match(report, /\n1,5x\[1\]\n0x\[2\]\n  \n0x\[1\]\n1,5x\[2\]\n/);
    assert.match(report, /\nx\[1\] = 2 \n \nx\[2\] = 2 \n \n$/);
    await lu.changeLanguage(browser, 'en-US');
    await lu.page.close();
  });
});
