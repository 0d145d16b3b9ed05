// The page in headless chromium, operated from outside: the core for every browser.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun, generatedAnswers } from '../generated_runs.mjs';
import { LuPage } from '../page_driver.mjs';
import { browser, server, freshPage, luConsole, kWorked } from '../page_setup.mjs';

describe('the core for every browser', () => {
  // The WebAssembly files the tab fetched.
  const coresFetched = (lu) => lu.page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.split('/').pop()).filter((file) => file.endsWith('.wasm')));

  test('a browser with vector instructions runs the core built with them', async () => {
    const lu = await freshPage();
    assert.deepEqual(await coresFetched(lu), ['lu-core-simd.wasm']);
    await lu.page.close();
  });

  test('a browser without them runs the other core, with the same reports', async () => {
    const withoutVectors = () => {
      WebAssembly.validate = () => false;
    };
    const lu = await LuPage.open(browser, server.url, '', undefined, withoutVectors);
    assert.deepEqual(await coresFetched(lu), ['lu-core.wasm']);
    for (const answers of [kWorked, generatedAnswers(50, 21, 'another b'), generatedAnswers(7, 16, 'overflow')]) {
      await lu.clickLimpar();
      assert.deepEqual(await lu.runAnsweredInPage(answers), consoleRun(luConsole, answers));
    }
    await lu.page.close();
  });
});
