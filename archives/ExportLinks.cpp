// The export windows of every archive (common/ExportWindow) reach the opener and the help
// viewer, which live above common/, through these links.
#include "common/ExportWindow.h"
#include "dialogs/Misc.h"
#include "shell/Help.h"

namespace {
[[maybe_unused]] const bool linked = ExportWindow::link(&TMisc::Open, &Help::show);
}
