#include "dialogs/CheckDialog.h"

#include "widgets/PictureView.h"

#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "core/Formats.h"
#include "widgets/Look.h"
#include "widgets/DialogFrame.h"
#include "widgets/Pictures.h"
#include "platform/Platform.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CheckDialog::CheckDialog(QWidget *parent, const Setup &s) : QDialog(parent)
{
    setObjectName(QString::fromLatin1(s.globalName));
    Look::gradient(this, Look::midnightBlue(), Qt::white);

    // Logo on a light grey panel.
    auto *logoPanel = new QFrame(this);
    logoPanel->setObjectName(QStringLiteral("shpLogo"));
    Look::solid(logoPanel, Look::lightGrey());
    auto *logoRow = new QHBoxLayout(logoPanel);
    imgLogo = new PictureView(logoPanel, QStringLiteral("imgLogo"), Pictures::tile(s.logoGlyph, Look::midnightBlue(), 56));
    logoRow->addWidget(imgLogo);
    logoRow->addStretch();

    lblTitolo = new QLabel(s.instruction, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Look::arial(12));
    // The instruction keeps clear of the window's edges and of the strip below it.
    lblTitolo->setContentsMargins(8, 6, 8, 6);
    Look::textColour(lblTitolo, Qt::white);

    // The field and "Controlla" on a midnight-blue-to-white strip.
    auto *strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("shpCampo"));
    Look::gradient(strip, Look::midnightBlue(), Qt::white);
    auto *stripRow = new QHBoxLayout(strip);
    m_field = new QLineEdit(strip);
    m_field->setObjectName(QString::fromLatin1(s.fieldName));
    m_field->setFont(Look::courierNew(20, true));
    // The limit holds for typing only: a value handed in by the calling window arrives whole,
    // so that a value too long is seen and gets the length warning instead of being cut to a
    // length that may pass the check.
    CardBinding::limitTyping(m_field, s.maxLength);
    m_field->setMinimumWidth(QFontMetrics(m_field->font()).horizontalAdvance(QLatin1Char('W'))
                             * (s.maxLength + 1));
    btnControlla = DialogFrame::button(strip, "btnControlla", QStringLiteral("Controlla"));
    stripRow->addWidget(m_field, 1);
    stripRow->addWidget(btnControlla);

    btnChiudi = DialogFrame::button(this, "btnChiudi", QStringLiteral("Chiudi"));

    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(16, 14, 16, 14);
    main->addWidget(logoPanel);
    main->addWidget(lblTitolo);
    main->addWidget(strip);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnChiudi);
    main->addLayout(bottom);

    connect(btnControlla, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &CheckDialog::btnChiudiClick);

    Formats::apply();
    DialogFrame::fixed(this, s.caption, DialogFrame::Place::ScreenCentre);
}

void CheckDialog::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

void CheckDialog::FormShow() { m_field->setFocus(Qt::OtherFocusReason); }

// The value handed in by the record window is a code the user typed: once shown, the cursor goes
// to its end with nothing selected, so that a key typed completes the value instead of replacing
// it. (Showing a dialog gives its focused field a Tab focus, which selects an edit's whole text;
// that happens after the show event, so the cursor is put in place here, when it is over.)
void CheckDialog::setVisible(bool visible)
{
    QDialog::setVisible(visible);
    if (visible) {
        m_field->deselect();
        m_field->end(false);
    }
}

void CheckDialog::btnControllaClick()
{
    const Validators::Verdict v = verdict(m_field->text());
    switch (v.outcome) {
    case Validators::Verdict::Incomplete:
        Platform::warning(this, v.text);
        // Back in the field to complete the value: the cursor at its end, nothing selected, so
        // that what is typed next is added to it.
        m_field->setFocus(Qt::OtherFocusReason);
        m_field->deselect();
        m_field->end(false);
        return;
    case Validators::Verdict::Valid:
        Platform::information(this, v.text);
        break;
    case Validators::Verdict::Invalid:
        Platform::warning(this, v.text);
        break;
    }
    close();
}

void CheckDialog::btnChiudiClick() { close(); }
