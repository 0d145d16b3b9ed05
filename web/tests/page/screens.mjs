// The page in headless chromium, operated from outside: on every screen.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { consoleRun } from '../generated_runs.mjs';
import { LuPage } from '../page_driver.mjs';
import { browser, server, luConsole, kWorked } from '../page_setup.mjs';

// What does not fit a small screen: sideways scrolling, controls under 44 x 44 pixels, text under
// 16 pixels, a dialog outside the viewport. Only what shows is measured, in pixels of the screen
// as the page is scaled on it.
function smallScreenFaults() {
  const faults = [];
  const scale = window.visualViewport.scale;
  const root = document.documentElement;
  if (root.scrollWidth !== root.clientWidth || window.scrollX !== 0) faults.push('scrolls sideways');
  const shown = (e) => e.getClientRects().length > 0 && !e.closest('dialog:not([open])');
  for (const button of [...document.querySelectorAll('button')].filter(shown)) {
    const r = button.getBoundingClientRect();
    const [width, height] = [r.width * scale, r.height * scale];
    if (width < 44 || height < 44) faults.push(`${button.id} is ${width} x ${height}`);
  }
  const texts = ['#Memo1', 'button', 'input', '.caption', '.prompt', '#ErrorBoxText'];
  for (const e of [...document.querySelectorAll(texts.join(','))].filter(shown)) {
    const size = parseFloat(getComputedStyle(e).fontSize) * scale;
    if (size < 16) faults.push(`${e.id || e.className} text ${size} px`);
  }
  for (const dialog of document.querySelectorAll('dialog[open]')) {
    const r = dialog.getBoundingClientRect();
    if (r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight) {
      faults.push(`${dialog.id} at ${r.left},${r.top} to ${r.right},${r.bottom}`);
    }
  }
  return faults;
}

describe('on every screen', () => {
  test('a phone, 390 x 844 by touch: a whole 3 x 3 run by taps and on-screen typing', async () => {
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
    const lu = await LuPage.open(browser, server.url, '', phone);
    assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
    const memo = await lu.page.$eval('#Memo1', (m) => [m.getBoundingClientRect().width, m.clientHeight]);
    assert.ok(memo[0] >= 370 && memo[1] >= 600, `the report takes the screen: ${memo}`);
    await lu.page.tap('#Button2');
    const answers = [...kWorked, 'nao'];
    for (const answer of answers) {
      await lu.prompt();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), [], answer);
      await lu.page.keyboard.sendCharacter(answer);  // as an on-screen keyboard enters text
      const before = await lu.closings();
      await lu.page.tap('#InputBoxOK');
      await lu.waitForClosing(before);
    }
    await lu.waitForRunEnd();
    assert.equal(await lu.report(), consoleRun(luConsole, answers).report);
    assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
    await lu.page.close();
  });

  for (const zoom of [2, 4]) {
    test(`a desktop of 1280 x 800 zoomed to ${zoom * 100} %: no sideways scroll, the report shown`, async () => {
      const zoomed = { width: 1280 / zoom, height: 800 / zoom, deviceScaleFactor: zoom };
      const lu = await LuPage.open(browser, server.url, '', zoomed);
      await lu.clickExecutar();
      await lu.prompt();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.pressToClose('Escape');
      await lu.errorBox();
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.pressToClose('Enter');
      await lu.waitForRunEnd();
      const { report } = await lu.runAnsweredInPage(kWorked);
      assert.ok(report.endsWith(consoleRun(luConsole, kWorked).report));
      assert.ok(await lu.viewAtEnd(), 'the last line shows');
      const shown = await lu.page.evaluate(() => {
        const memo = document.getElementById('Memo1');
        memo.scrollTop = 0;
        const r = memo.getBoundingClientRect();
        return { inside: r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight,
                 scrolledAside: memo.scrollLeft, lines: Math.floor(memo.clientHeight / 20) };
      });
      assert.equal(shown.inside, true, 'the report inside the viewport');
      assert.equal(shown.scrolledAside, 0);
      assert.ok(shown.lines >= 5, `${shown.lines} lines of the report show`);
      assert.deepEqual(await lu.page.evaluate(smallScreenFaults), []);
      await lu.page.close();
    });
  }
});
