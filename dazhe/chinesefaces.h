#pragma once

// Makes sure the platform's default font draws Chinese with a Simplified
// Chinese face. Call once the application exists, before any window.
void preferChineseFaces();
