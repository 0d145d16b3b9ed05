// The page in headless chromium, operated from outside: offline.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { LuPage, serveFolder } from '../page_driver.mjs';
import { browser, server, site, luConsole, kWorked } from '../page_setup.mjs';

describe('offline', () => {
  // The page served from a copy of the site on a port of its own, so that the test can take the
  // server away and rebuild the files.
  // The files of the first build are a month old, so that the browser's HTTP cache may hand them
  // out unasked for days: a new build must still show, and be what is kept for offline use.
  test('after one visit it loads and runs with no server; a new build shows at the next visit and offline', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-site-'));
    fs.cpSync(site, copy, { recursive: true });
    const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
    for (const file of fs.readdirSync(copy)) fs.utimesSync(path.join(copy, file), monthAgo, monthAgo);
    let copyServer = await serveFolder(copy);
    const { port } = copyServer;
    try {
      const lu = await LuPage.open(browser, copyServer.url);
      const cacheNames = () => lu.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        return caches.keys();
      });
      await lu.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const [firstCache] = await cacheNames();
      const firstVisit = copyServer.bytesSent();
      // The page, its core (with the matrices view and its diagnosis, about 30 KB of it; the
      // runtime for a run that waits at its prompts, Asyncify, and JavaScript exceptions, about
      // 12 KB; the menu's texts and the saved report's name) and its scripts: 204,836 bytes.
      assert.ok(firstVisit < 210 * 1024, `the first visit took ${firstVisit} bytes`);
      copyServer.close();
      await lu.page.reload();
      await lu.page.waitForSelector('html[data-ready="true"]');
      const offline = await lu.runAnsweredInPage(kWorked);
      assert.equal(offline.report, consoleRun(luConsole, kWorked).report);

      // A rebuild: a changed style and the service worker of the new version.
      fs.appendFileSync(path.join(copy, 'lu.css'), '#Memo1 { outline-color: rgb(1, 2, 3); }\n');
      const worker = path.join(copy, 'sw.js');
      fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(firstCache, `${firstCache}-next`));
      // The next visits, in new tabs (a reload may take the tab's own copies of its files).
      copyServer = await serveFolder(copy, port);
      await lu.page.close();
      const next = await LuPage.open(browser, copyServer.url);
      const outlineColor = (lu) => lu.page.$eval('#Memo1', (m) => getComputedStyle(m).outlineColor);
      assert.equal(await outlineColor(next), 'rgb(1, 2, 3)');
      await next.page.waitForFunction(async (next) => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === next;
      }, {}, `${firstCache}-next`);
      copyServer.close();
      await next.page.close();
      const offlineNext = await LuPage.open(browser, copyServer.url);
      assert.equal(await outlineColor(offlineNext), 'rgb(1, 2, 3)', 'the new build offline');
      assert.deepEqual([...lu.foreign, ...next.foreign, ...offlineNext.foreign], []);
      await offlineNext.page.close();
    } finally {
      copyServer.close();
      fs.rmSync(copy, { recursive: true, force: true });
    }
  });

  test('from a local file there is no service worker, and the page runs', async () => {
    const folder = pathToFileURL(path.resolve(site)).href + '/';
    const lu = await LuPage.open(browser, folder, 'index.html');
    const { report } = await lu.runAnsweredInPage(['1', '2', '1']);
    assert.equal(report, consoleRun(luConsole, ['1', '2', '1']).report);
    assert.equal(await lu.page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
    assert.deepEqual(await lu.refused(), []);
    await lu.page.close();
  });
});
