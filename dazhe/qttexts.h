#pragma once

// Installs Qt's own texts (context menus, standard buttons) in Simplified
// Chinese: from the program's resources where the build compiled them in,
// else from the Qt installation. False where neither has them.
bool installQtChineseTexts();
