/*
 * Builds the digital-copy block as a grid: the label across row 0, then the path field (column 0,
 * the only one that stretches), the clear icon, Sfoglia and Apri. A path enters only through
 * btnSfogliaClick, which both the button and the chooser field call, and btnCancellaClick empties
 * the field. txtCopiaChange follows every text change to enable or disable Apri, and btnApriClick
 * hands the quoted path to the opener. The kPathField property marks the field, so isPathField can
 * recognise it from any widget pointer.
 */
#include "patterns/DigitalCopy.h"

#include "core/TextRules.h"
#include "dialogs/AllegaCartella.h"
#include "patterns/RecordParts.h"
#include "platform/Misc.h"
#include "platform/Platform.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Name of the dynamic property set on the path field; any widget without it reads as false.
const char kPathField[] = "velmoraDigitalCopyPath";
}  // namespace

QString DigitalCopy::dialogTitle() { return QStringLiteral("Selezionare il file da allegare:"); }

// One entry, with no pattern of its own: every file can be chosen.
QString DigitalCopy::dialogFilter() { return QStringLiteral("Tutti i file (*.*)"); }

QList<RecordHint> DigitalCopy::hints()
{
    return {
        {QStringLiteral("btnSfoglia"), QStringLiteral("Seleziona il file da allegare alla scheda corrente.")},
        {QStringLiteral("btnCancella"), QStringLiteral("Cancella il percorso del file allegato alla scheda corrente.")},
        {QStringLiteral("btnApri"), QStringLiteral("Apri il file allegato alla scheda corrente.")},
    };
}

// A null widget gives false.
bool DigitalCopy::isPathField(const QWidget *w) { return w && w->property(kPathField).toBool(); }

DigitalCopy::DigitalCopy(QWidget *parent, const QString &label) : QWidget(parent)
{
    auto *g = new QGridLayout(this);
    g->setContentsMargins(5, 2, 5, 5);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);

    lblCopia = new QLabel(label, this);
    lblCopia->setObjectName(QStringLiteral("lblCopia"));
    lblCopia->setFont(Look::verdana(10, true));
    g->addWidget(lblCopia, 0, 0, 1, 4);

    txtCopia = RecordParts::makeEdit(this, QStringLiteral("txtCopia"));
    txtCopia->setReadOnly(true);
    txtCopia->setProperty(kPathField, true);
    Look::textColour(txtCopia, Look::pathGrey());
    g->addWidget(txtCopia, 1, 0);

    btnCancella = RecordParts::makeCommand(this, QStringLiteral("btnCancella"), QString(), QStringLiteral("✖"),
                                           Look::firebrick(), 26);
    g->addWidget(btnCancella, 1, 1, Qt::AlignVCenter);
    btnSfoglia = new QPushButton(QStringLiteral("Sfoglia..."), this);
    btnSfoglia->setObjectName(QStringLiteral("btnSfoglia"));
    btnApri = new QPushButton(QStringLiteral("Apri"), this);
    btnApri->setObjectName(QStringLiteral("btnApri"));
    // Sfoglia goes to column 2 and Apri to column 3; auto-default is switched off on both.
    for (QPushButton *b : {btnSfoglia, btnApri}) {
        b->setAutoDefault(false);
        g->addWidget(b, 1, b == btnSfoglia ? 2 : 3);
    }
    g->setColumnStretch(0, 1);
    // Stays disabled until a text change enables it through txtCopiaChange.
    btnApri->setEnabled(false);

    // Any key but Backspace, Delete, Tab and a modifier alone (Enter included) chooses the file;
    // the focus stays in the field.
    FieldRules::chooserField(txtCopia, [this] { btnSfogliaClick(); });
    // textChanged also fires for clear() and for setText from outside, so Apri follows every
    // writer of the field.
    connect(txtCopia, &QLineEdit::textChanged, this, &DigitalCopy::txtCopiaChange);
    connect(btnSfoglia, &QPushButton::clicked, this, &DigitalCopy::btnSfogliaClick);
    connect(btnCancella, &ClickImage::clicked, this, &DigitalCopy::btnCancellaClick);
    connect(btnApri, &QPushButton::clicked, this, &DigitalCopy::btnApriClick);
}

void DigitalCopy::btnSfogliaClick()
{
    bool failed = false;
    const QString path = Platform::services().openFileName(window(), dialogTitle(), dialogFilter(), &failed);
    // A dialog that fails empties the field; a cancel gives an empty path without the failure flag
    // and is handled below.
    if (failed) {
        txtCopia->clear();
        return;
    }
    if (path.isEmpty())
        return;  // cancelled: the field keeps its value
    // A path the card cannot keep as it is would point nowhere once stored: refuse it.
    if (const QString refusal = TfrmAllegaCartella::pathRefusal(path); !refusal.isEmpty()) {
        Platform::warning(window(), refusal);
        return;
    }
    txtCopia->setText(path);
    // Moves the cursor back to the start so that the beginning of a long path stays in view.
    txtCopia->setCursorPosition(0);
}

void DigitalCopy::btnCancellaClick() { txtCopia->clear(); }

void DigitalCopy::btnApriClick()
{
    // The file's existence is not tested and the opener's answer is not looked at.
    TMisc::Open(QLatin1Char('"') + Text::trimCodes(txtCopia->text()) + QLatin1Char('"'));
}

// A text that trims to nothing leaves Apri disabled.
void DigitalCopy::txtCopiaChange() { btnApri->setEnabled(!Text::trimCodes(txtCopia->text()).isEmpty()); }
