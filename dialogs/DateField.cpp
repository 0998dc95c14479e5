#include "dialogs/DateField.h"

#include "dialogs/Calendario.h"
#include "platform/Platform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace DateField {

namespace {
class DateKeys : public QObject {
public:
    DateKeys(QLineEdit *field, const QString &tag) : QObject(field), m_field(field), m_tag(tag) {}

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_field->clear();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
            return false;
        default:
            pick(m_field->window(), m_tag);
            return true;
        }
    }

private:
    QLineEdit *m_field;
    QString m_tag;
};
}  // namespace

void install(QLineEdit *field, const QString &tag)
{
    field->setReadOnly(true);
    field->installEventFilter(new DateKeys(field, tag));
}

void pick(QWidget *owner, const QString &tag)
{
    Platform::runSecondary<TfrmCalendario>(owner, [&tag](TfrmCalendario &d) { d.lblMemory->setText(tag); });
}

}  // namespace DateField
