#pragma once

// Connects the site-cookie manager to the browser context: the cookie text an address would
// carry, the reading of every cookie, and the report of each finished page load. Call once, after
// the browser context exists.
void attachBrowserCookies();
