/*
 * Builds the window where the user picks the year of an archive kept in one file per year. The
 * constructor lays out a centred panel, wires the slots and ends with FormCreate. Every showing
 * runs FormShow, which puts the current year in the field and resets lblMemory to the start value.
 * "Apri" checks the year, writes the file path and a caption into the registered target window,
 * sets lblMemory to the table's memory value and closes. Every close goes through FormClose, which
 * reads lblMemory to choose the window shown next.
 */
#include "patterns/YearWindow.h"

#include "core/Formats.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "dialogs/Help.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/ClickImage.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// "1234" passes, while "123", "12a4" and " 123" fail. Only the ASCII digits fall between '0' and
// '9', so other scripts' digits are refused.
bool YearWindow::isYear(const QString &text)
{
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

YearWindow::YearWindow(const YearTable &table, QWidget *parent) : Showing<QWidget>(parent), m_table(table)
{
    Names::tie(table.caption, table.target, QStringLiteral("lblFile"));
    setWindowTitle(table.caption);
    Look::maximised(this);
    Look::gradient(this, table.colour.darker(160), Qt::white);

    // A white panel in the middle of the window: the archive's picture and name, the line of
    // information, the year with "Apri", and the help and exit pictures.
    QFrame *panel = Look::centredPanel(this, 620);

    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(32, 24, 32, 24);
    v->setSpacing(14);

    auto *head = new QHBoxLayout;
    head->addWidget(new PictureView(panel, QStringLiteral("imgArchivio"), Pictures::tile(table.glyph, table.colour, 64)));
    intAnnoPreventivi = new QLabel(table.archiveLabel, panel);
    intAnnoPreventivi->setObjectName(QStringLiteral("intAnnoPreventivi"));
    intAnnoPreventivi->setFont(Look::verdana(18, true));
    Look::textColour(intAnnoPreventivi, table.colour);
    head->addWidget(intAnnoPreventivi, 1);
    v->addLayout(head);

    lblInfo = new QLabel(table.info, panel);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setFont(Look::verdana(10));
    v->addWidget(lblInfo);

    auto *year = new QHBoxLayout;
    titAnnoPreventivi = new QLabel(QStringLiteral("Anno:"), panel);
    titAnnoPreventivi->setObjectName(QStringLiteral("titAnnoPreventivi"));
    titAnnoPreventivi->setFont(Look::verdana(12, true));
    txtAnnoPreventivi = new QLineEdit(panel);
    txtAnnoPreventivi->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    txtAnnoPreventivi->setFont(Look::verdana(12, true));
    txtAnnoPreventivi->setAlignment(Qt::AlignCenter);
    txtAnnoPreventivi->setFixedWidth(90);
    btnApriPreventivi = DialogFrame::button(panel, QStringLiteral("btnApriPreventivi"), QStringLiteral("Apri"));
    year->addWidget(titAnnoPreventivi);
    year->addWidget(txtAnnoPreventivi);
    year->addWidget(btnApriPreventivi);
    year->addStretch(1);
    v->addLayout(year);

    auto *pictures = new QHBoxLayout;
    imgGuida = new ClickImage(panel, QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                              Pictures::tile(QStringLiteral("?"), Look::dodgerBlue(), 40));
    imgEsci = new ClickImage(panel, QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                             Pictures::tile(QStringLiteral("✖"), Look::firebrick(), 40));
    pictures->addStretch(1);
    pictures->addWidget(imgGuida);
    pictures->addWidget(imgEsci);
    v->addLayout(pictures);

    // lblMemory starts at the start value, so a close before any showing leads back to the start
    // menu.
    lblMemory = new QLabel(startMemory(), panel);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Enter in the year only moves to "Apri", which opens the year when pressed.
    FieldRules::yearOnly(txtAnnoPreventivi);
    FieldRules::enterMovesTo(txtAnnoPreventivi, btnApriPreventivi);
    connect(btnApriPreventivi, &QPushButton::clicked, this, &YearWindow::btnApriPreventiviClick);
    connect(imgGuida, &ClickImage::clicked, this, &YearWindow::imgGuidaClick);
    connect(imgEsci, &ClickImage::clicked, this, &YearWindow::imgEsciClick);

    // Runs last, once txtAnnoPreventivi exists, because it sets the field's length.
    FormCreate();
}

void YearWindow::FormCreate()
{
    Formats::apply();
    txtAnnoPreventivi->setMaxLength(4);
}

void YearWindow::FormShow()
{
    // The year is zero-padded to four digits in base 10, so year 987 becomes "0987", which still
    // passes isYear.
    txtAnnoPreventivi->setText(QStringLiteral("%1").arg(Platform::now().date().year(), 4, 10, QLatin1Char('0')));
    // The reset on each showing means a window shown again closes back to the start menu unless a
    // year is opened again.
    lblMemory->setText(startMemory());
    txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
}

void YearWindow::btnApriPreventiviClick()
{
    // Only four digits ever become part of the file name: a text that arrived some other way
    // ("../x", blanks) is refused like a short one.
    const QString typed = txtAnnoPreventivi->text();
    // A refused year leaves lblMemory unchanged and the window open with the focus back in the
    // field.
    if (!isYear(typed)) {
        Platform::warning(this, yearWarning());
        txtAnnoPreventivi->setFocus(Qt::OtherFocusReason);
        return;
    }
    // If no target window is registered, nothing is written, but the memory value is still set and
    // FormClose then finds nothing to show.
    if (QWidget *target = WindowRegistry::find(m_table.target)) {
        Names::child<QLabel>(target, QStringLiteral("lblFile"))
            ->setText(Platform::programFile(typed + m_table.extension));
        target->setWindowTitle(m_table.targetCaption + typed);
    }
    // This must be set before close(), since FormClose reads it during the close event.
    lblMemory->setText(m_table.memory);
    close();
}

void YearWindow::imgGuidaClick() { Help::show(this, m_table.helpTitle, m_table.helpParagraphs); }

void YearWindow::imgEsciClick() { close(); }

void YearWindow::closeEvent(QCloseEvent *e)
{
    // FormClose runs on every close, including through imgEsci and the window frame, and the close
    // is then accepted.
    FormClose();
    e->accept();
}

void YearWindow::FormClose()
{
    const QString memory = Text::trimCodes(lblMemory->text());
    QWidget *next = nullptr;
    // The start value is tested first, so a table whose memory value is also "avvio" would show
    // the start menu and not its record window.
    if (memory == startMemory())
        next = WindowRegistry::find(QStringLiteral("frmAvvio"));
    else if (memory == m_table.memory)
        next = WindowRegistry::find(m_table.target);
    else
        return;
    // A window missing from the registry is simply not shown.
    if (next)
        next->show();
}
