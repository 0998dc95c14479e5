// The record windows of every archive (common/RecordWindow) reach the attachments dialog and
// the help viewer, which live above common/, through these links.
#include "common/RecordWindow.h"
#include "dialogs/Attachments.h"
#include "shell/Help.h"

namespace {
[[maybe_unused]] const bool linked = RecordWindow::link(&Attachments::edit, &Help::show);
}
