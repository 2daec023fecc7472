#pragma once

#include "calculation.h"

class Services;

// What happens on each of the window's four events. None of them touches a
// widget: the window hands over the box texts and the services.
namespace commands {

// The "计算" button.
void calculate(BoxTexts &boxes, Services &services);
// The "说明" menu command: the web page, then the instructions.
void showInstructions(Services &services);
// The "关于" menu command: a new e-mail, then the maker's addresses.
void showAbout(Services &services);
// Either clickable label, whatever its index.
void openWebPage(Services &services);

} // namespace commands
