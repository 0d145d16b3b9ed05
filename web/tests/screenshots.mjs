// The page's screenshots for the documentation: on a phone with a prompt open, on a desktop zoomed
// to 200 %, and in dark mode, each after the worked 3 x 3 system.
// Usage: node screenshots.mjs SITE_FOLDER OUTPUT_FOLDER
import path from 'node:path';

import { LuPage, launchChromium, serveFolder } from './page_driver.mjs';

const [site, out] = process.argv.slice(2);
const kWorked = ['3', '2', '1', '1', '4', '-6', '0', '-2', '7', '2', '5', '-2', '9', 'nao'];

const shots = [
  { name: 'web-phone.png', viewport: { width: 390, height: 844, isMobile: true, hasTouch: true }, promptOpen: true },
  { name: 'web-zoom-200.png', viewport: { width: 640, height: 400, deviceScaleFactor: 2 } },
  { name: 'web-dark.png', viewport: { width: 806, height: 597 }, dark: true },
];

const server = await serveFolder(site);
const browser = await launchChromium('en-US');
try {
  for (const shot of shots) {
    const lu = await LuPage.open(browser, server.url, '', shot.viewport);
    if (shot.dark) await lu.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await lu.runAnsweredInPage(kWorked);
    if (shot.promptOpen) {
      await lu.clickExecutar();
      await lu.prompt();
    }
    await lu.page.screenshot({ path: path.join(out, shot.name) });
    await lu.page.close();
  }
} finally {
  await browser.close();
  server.close();
}
