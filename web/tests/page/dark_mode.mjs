// The page in headless chromium, operated from outside: dark mode.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { LuPage } from '../page_driver.mjs';
import { browser, server } from '../page_setup.mjs';

// The contrast of each element's text against its background (the first one not transparent
// from it up), and the report's background's relative luminance.
function contrasts(selectors) {
  const rgb = (text) => text.match(/[\d.]+/g).map(Number);
  const luminance = ([r, g, b]) => {
    const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const background = (e) => {
    for (; e; e = e.parentElement) {
      const color = rgb(getComputedStyle(e).backgroundColor);
      if (color.length < 4 || color[3] > 0) return color;
    }
    return [255, 255, 255];
  };
  const ratio = (a, b) => (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  const result = {};
  for (const selector of selectors) {
    const e = document.querySelector(selector);
    result[selector] = ratio(luminance(rgb(getComputedStyle(e).color)), luminance(background(e)));
  }
  return { result, reportBackground: luminance(background(document.getElementById('Memo1'))) };
}

describe('dark mode', () => {
  test('the system colours follow a dark scheme; text and buttons at 4.5:1 at least', async () => {
    const lu = await LuPage.open(browser, server.url);
    await lu.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await lu.runAnsweredInPage(['1', '5', '10']);
    await lu.clickExecutar();
    await lu.prompt();
    const inPrompt = await lu.page.evaluate(contrasts, ['#InputBoxCaption', '#InputBoxEdit', '#InputBoxOK']);
    await lu.answer('x');
    await lu.errorBox();
    const shown = await lu.page.evaluate(contrasts, ['#Memo1', '#Button1', '#Button2', '#ErrorBoxText',
                                                     '#ErrorBoxOK', '#ErrorBoxCaption']);
    assert.ok(shown.reportBackground < 0.1, `the report's background is dark: ${shown.reportBackground}`);
    for (const [selector, ratio] of Object.entries({ ...inPrompt.result, ...shown.result })) {
      assert.ok(ratio >= 4.5, `${selector} ${ratio}`);
    }
    await lu.pressToClose('Enter');
    await lu.page.close();
  });
});
