/*
 * install registers the field as a chooser whose action calls pick with the field's window as
 * owner. pick runs the calendar with the tag written into its lblMemory.
 */
#include "dialogs/DateField.h"

#include "dialogs/Calendario.h"
#include "platform/Platform.h"
#include "widgets/FieldRules.h"

#include <QLabel>
#include <QLineEdit>

namespace DateField {

void install(QLineEdit *field, const QString &tag)
{
    FieldRules::chooserField(field, [field, tag] { pick(field->window(), tag); });
}

void pick(QWidget *owner, const QString &tag)
{
    Platform::runSecondary<TfrmCalendario>(owner, [&tag](TfrmCalendario &d) { d.lblMemory->setText(tag); });
}

}  // namespace DateField
