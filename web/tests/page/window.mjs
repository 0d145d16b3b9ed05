// The page in headless chromium, operated from outside: the window.
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { LuPage } from '../page_driver.mjs';
import { browser, freshPage, site, luConsole, kHeading } from '../page_setup.mjs';

describe('the window', () => {
  test('title, designed places and focus at start', async () => {
    const lu = await freshPage();
    const layout = await lu.page.evaluate(() => {
      const box = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];
      };
      return { title: document.title, memo: box('Memo1'), limpar: box('Button1'),
               executar: box('Button2'), wrap: getComputedStyle(Memo1).whiteSpace,
               labels: [Button1.textContent, Button2.textContent] };
    });
    assert.equal(layout.title, kHeading);
    assert.deepEqual(layout.memo, [0, 0, 577, 593]);
    assert.deepEqual(layout.limpar, [600, 8, 193, 65]);
    assert.deepEqual(layout.executar, [600, 104, 193, 81]);
    assert.equal(layout.wrap, 'pre-wrap');
    assert.deepEqual(layout.labels, ['Limpar', 'Executar']);
    assert.equal(await lu.focusedId(), 'Memo1');
    assert.deepEqual(lu.foreign, []);
    await lu.page.close();
  });

  test('its own files only: an injected script or handler is refused, the page runs', async () => {
    const lu = await freshPage();
    assert.deepEqual(await lu.refused(), [], 'the page itself breaks no rule of its policy');
    const injected = await lu.page.evaluate(async () => {
      window.luInjected = [];
      document.head.append(Object.assign(document.createElement('script'),
                                         { textContent: 'window.luInjected.push("inline script")' }));
      const image = document.createElement('img');
      image.setAttribute('onerror', 'window.luInjected.push("handler")');
      image.src = 'data:,not an image';
      document.body.append(image);
      await new Promise((resolve) => setTimeout(resolve, 200));
      image.remove();
      return window.luInjected;
    });
    assert.deepEqual(injected, []);
    assert.deepEqual((await lu.refused()).sort(), ['img-src', 'script-src-attr', 'script-src-elem']);
    const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
    assert.equal(report, consoleRun(luConsole, ['1', '5', '10']).report);
    await lu.page.close();
  });

  test('opens from a local file too', async () => {
    const folder = pathToFileURL(path.resolve(site)).href + '/';
    const lu = await LuPage.open(browser, folder, 'index.html');
    const { report } = await lu.runAnsweredInPage(['1', '5', '10']);
    assert.equal(report, consoleRun(luConsole, ['1', '5', '10']).report);
    assert.deepEqual(lu.foreign, []);
    assert.deepEqual(await lu.refused(), [], 'the policy lets the page run from a file');
    await lu.page.close();
  });
});
