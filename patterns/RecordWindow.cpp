#include "patterns/RecordWindow.h"

#include "dialogs/Attachments.h"
#include "dialogs/Help.h"

#include "core/ArchiveFile.h"
#include "core/ArchiveTexts.h"
#include "core/Formats.h"
#include "core/Names.h"
#include "core/TextRules.h"
#include "patterns/DigitalCopy.h"
#include "patterns/RecordBuilder.h"
#include "patterns/RecordParts.h"
#include "platform/WindowRegistry.h"
#include "widgets/AmountField.h"
#include "widgets/BoxedLook.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "widgets/Hints.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool isEditField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

}  // namespace

// --- set-up --------------------------------------------------------------------------------

RecordWindow::RecordWindow(QWidget *parent) : Showing<QWidget>(parent) {}

void RecordWindow::buildLayout(const RecordLayout &layout, QWidget *page)
{
    m_layoutHints = RecordBuilder(page ? page : this).build(layout);
    m_layoutChains = layout.enterChains();
    for (const RecordLayout::Field &f : layout.fields)
        m_layoutFields.append(QString::fromLatin1(f.component));
}

void RecordWindow::setupRecord(const RecordConfig &config)
{
    m_cfg = config;
    if (m_cfg.enterChains.isEmpty() && !m_cfg.noEnterChain)
        m_cfg.enterChains = m_layoutChains;
    Formats::apply();
    resolveNames();
    installRules();
    connectCommands();
    installHints();
}

// Every name of the window's tables names a component of the window, or the program stops
// here, while the window is made (core/Names.h).
void RecordWindow::resolveNames() const
{
    if (!m_cfg.layout)
        Names::missing(objectName(), QStringLiteral("the card layout"));
    QStringList names = {m_cfg.firstField, QStringLiteral("lblPosizione"), QStringLiteral("panInfo")};
    if (!m_cfg.duplicateFocus.isEmpty())
        names.append(m_cfg.duplicateFocus);
    // A command left at its usual name may be missing (the window has no such command); a name
    // the archive gave must be there.
    const RecordCommands &n = m_cfg.commands;
    const RecordCommands usual;
    const QList<QPair<QString, QString>> commands = {
        {n.newCard, usual.newCard}, {n.duplicate, usual.duplicate}, {n.attach, usual.attach},
        {n.save, usual.save},       {n.first, usual.first},         {n.previous, usual.previous},
        {n.next, usual.next},       {n.last, usual.last},           {n.help, usual.help},
        {n.exit, usual.exit},
    };
    for (const auto &c : commands)
        if (!c.first.isEmpty() && c.first != c.second)
            names.append(c.first);
    for (const RecordConfig::Required &r : m_cfg.required)
        names.append(r.component);
    for (const QStringList &chain : m_cfg.enterChains)
        names += chain;
    for (const RecordConfig::Rule &r : m_cfg.inputRules) {
        names.append(r.component);
        // A digits-only field is a quantity or a code: a table that says both is wrong.
        const int digits = InputRule::DigitsQuantity | InputRule::DigitsCode;
        if ((r.rules & digits) == digits)
            Names::missing(objectName(), r.component + QStringLiteral(" (a quantity or a code, not both)"));
    }
    for (const RecordConfig::Limit &l : m_cfg.typingLimits)
        names.append(l.component);
    for (const RecordConfig::Value &v : m_cfg.blankValues)
        names.append(v.component);
    for (const RecordConfig::Hint &h : m_layoutHints + m_cfg.hints)
        names.append(h.component);
    names += m_cfg.duplicateClears;
    for (const QString &name : std::as_const(names))
        Names::child<QWidget>(this, name);
    // Every field of the card has its component in the window, unless the card layout says that
    // no window shows it; and every field of the window's table has its field in the card. A
    // field without its component would never load, and every save would blank its slot.
    const CardLayout &card = *m_cfg.layout;
    for (const CardField &f : card.fields())
        if (f.onWindow)
            Names::child<QWidget>(this, f.component);
    for (const QString &c : m_layoutFields)
        if (card.indexOf(c) < 0)
            Names::missing(objectName() + QStringLiteral(": ") + card.typeName(), c);
}

void RecordWindow::installRules()
{
    const CardLayout &l = *m_cfg.layout;

    // Typing limits: every edit and combo edit of the card up to its slot, unless told otherwise.
    // An amount field's typing also stops where its settled text would no longer fit its slot.
    for (const CardField &f : l.fields())
        if (QWidget *w = fieldComponent(f.component)) {
            CardBinding::limitTyping(w, CardBinding::slotLimit(f));
            AmountField::fitSlot(qobject_cast<QLineEdit *>(w), CardBinding::slotLimit(f));
        }
    for (const RecordConfig::Limit &lim : m_cfg.typingLimits)
        if (QWidget *w = component(lim.component))
            CardBinding::limitTyping(w, lim.limit);

    for (const RecordConfig::Rule &r : m_cfg.inputRules) {
        QWidget *w = component(r.component);
        if (r.rules & InputRule::DigitsQuantity)
            FieldRules::digitsOnly(w, FieldRules::Digits::Quantity);
        else if (r.rules & InputRule::DigitsCode)
            FieldRules::digitsOnly(w, FieldRules::Digits::Code);
        const int onKey = ((r.rules & InputRule::UpperOnKey) ? FieldRules::Upper : 0) |
                          ((r.rules & InputRule::TrimOnKey) ? FieldRules::Trim : 0);
        if (onKey)
            FieldRules::onKeyRelease(w, onKey);
        const int onLeave = ((r.rules & InputRule::UpperOnLeave) ? FieldRules::Upper : 0) |
                            ((r.rules & InputRule::TrimOnLeave) ? FieldRules::Trim : 0);
        if (onLeave)
            FieldRules::onLeave(w, onLeave);
    }

    for (const QStringList &chain : m_cfg.enterChains)
        for (int i = 0; i + 1 < chain.size(); ++i) {
            QWidget *from = component(chain.at(i));
            QWidget *to = component(chain.at(i + 1));
            FieldRules::enterMovesTo(from, to);
        }

    if (m_cfg.highlight || m_cfg.boxed)
        for (const CardField &f : l.fields()) {
            QWidget *w = fieldComponent(f.component);
            if (!w || !isEditField(w) || DigitalCopy::isPathField(w))
                continue;
            if (!m_cfg.boxed)
                FieldRules::focusHighlight(w, QStringLiteral("eff") + Text::bareName(f.component));
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                BoxedLook::install(e);
        }
}

// The pattern's commands, by the names the archive gives them, where the window has them.
void RecordWindow::connectCommands()
{
    const RecordCommands &n = m_cfg.commands;
    const QList<QPair<QString, void (RecordWindow::*)()>> commands = {
        {n.newCard, &RecordWindow::cmdNuovoClick},     {n.duplicate, &RecordWindow::cmdDuplicaClick},
        {n.attach, &RecordWindow::cmdFileClick},       {n.save, &RecordWindow::cmdSalvaClick},
        {n.first, &RecordWindow::cmdPrimoClick},       {n.previous, &RecordWindow::cmdIndietroClick},
        {n.next, &RecordWindow::cmdAvantiClick},       {n.last, &RecordWindow::cmdUltimoClick},
        {n.help, &RecordWindow::cmdGuidaClick},        {n.exit, &RecordWindow::cmdEsciClick},
    };
    for (const auto &c : commands)
        if (!c.first.isEmpty())
            if (auto *img = findChild<ClickImage *>(c.first))
                connect(img, &ClickImage::clicked, this, c.second);
}

void RecordWindow::installHints()
{
    auto *strip = Names::child<QLabel>(this, QStringLiteral("panInfo"));
    strip->setText(m_cfg.initialHint);
    QList<QPair<QWidget *, QString>> hints;
    for (const RecordConfig::Hint &h : m_layoutHints + m_cfg.hints) {
        hints.append({component(h.component), h.text});
    }
    Hints::install(this, strip, hints);
}

QWidget *RecordWindow::component(const QString &name) const { return Names::child<QWidget>(this, name); }

QWidget *RecordWindow::fieldComponent(const QString &name) const { return findChild<QWidget *>(name); }

QLabel *RecordWindow::positionLabel() const { return Names::child<QLabel>(this, QStringLiteral("lblPosizione")); }

int RecordWindow::position() const
{
    QLabel *l = positionLabel();
    bool ok = false;
    const int n = l ? Text::trimCodes(l->text()).toInt(&ok) : 0;
    return ok && n > 0 ? n : 0;
}

void RecordWindow::setPosition(int position)
{
    if (QLabel *l = positionLabel())
        l->setText(position > 0 ? QString::number(position) : QString());
}

void RecordWindow::focusField(QWidget *field)
{
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

// --- values between card and window --------------------------------------------------------

void RecordWindow::fillCard(Card &card) const { CardBinding::fromWindow(const_cast<RecordWindow *>(this), card); }

void RecordWindow::fillWindow(const CardView &card) { CardBinding::toWindow(card, this); }

void RecordWindow::showCard(const CardView &card, int position)
{
    fillWindow(card);
    setPosition(position);
    cardShown(position);
}

QString RecordWindow::blankValue(const QString &component) const
{
    for (const RecordConfig::Value &v : m_cfg.blankValues)
        if (v.component == component)
            return v.text;
    return {};
}

void RecordWindow::blankField(QWidget *w, const QString &name)
{
    if (!w)
        return;
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setChecked(false);
        return;
    }
    FieldRules::setTextOf(w, blankValue(name));
}

// --- showing and new card ------------------------------------------------------------------

void RecordWindow::FormShow() { newCard(); }

void RecordWindow::cmdNuovoClick() { newCard(); }

void RecordWindow::newCard()
{
    const CardLayout &l = *m_cfg.layout;
    QList<QComboBox *> combos;
    for (const CardField &f : l.fields()) {
        QWidget *w = fieldComponent(f.component);
        blankField(w, f.component);
        if (auto *c = qobject_cast<QComboBox *>(w))
            combos.append(c);
    }
    for (QComboBox *c : combos) {
        c->setCurrentIndex(-1);
        const QString blank = blankValue(c->objectName());
        if (!blank.isEmpty())
            c->setEditText(blank);
    }
    setPosition(0);
    blankCard();
    focusField(component(m_cfg.firstField));
}

// --- navigation ----------------------------------------------------------------------------

void RecordWindow::cmdPrimoClick() { navigate(Move::First); }
void RecordWindow::cmdIndietroClick() { navigate(Move::Previous); }
void RecordWindow::cmdAvantiClick() { navigate(Move::Next); }
void RecordWindow::cmdUltimoClick() { navigate(Move::Last); }

void RecordWindow::navigate(Move move)
{
    const int shown = position();  // 0: a new card
    // Previous on the first card does nothing, before the archive is looked at.
    if (move == Move::Previous && shown == 1)
        return;

    const CardLayout &l = *m_cfg.layout;
    ArchiveFile file(l, archivePath());
    if (!file.open(ArchiveFile::Read)) {
        file.close();
        Platform::error(this, ArchiveTexts::accessFailure());
        return;
    }
    const qint64 count = file.count();
    if (count == 0) {
        file.close();
        if (move == Move::Next)
            setPosition(0);
        Platform::information(this, m_cfg.texts.emptyArchive);
        return;
    }

    qint64 target = 0;  // 0-based
    switch (move) {
    case Move::First: target = 0; break;
    case Move::Last: target = count - 1; break;
    case Move::Next:
        if (shown >= count) {  // the last card is shown: nothing happens
            file.close();
            return;
        }
        target = shown;  // the card after position `shown`, or the first for a new card
        break;
    case Move::Previous: target = shown == 0 ? 0 : shown - 2; break;
    }
    // A position the window cannot hold is refused, never wrapped round to another card.
    if (target + 1 > ArchiveFile::MaxShown) {
        file.close();
        Platform::error(this, ArchiveTexts::accessFailure());
        return;
    }

    // The card is read whole before anything of the window changes.
    Card card(l);
    const bool ok = file.read(target, card);
    file.close();
    if (!ok) {
        Platform::error(this, ArchiveTexts::accessFailure());
        return;
    }
    showCard(card.view(), int(target + 1));
}

// --- saving --------------------------------------------------------------------------------

void RecordWindow::cmdSalvaClick()
{
    for (const RecordConfig::Required &r : m_cfg.required) {
        QWidget *w = component(r.component);
        if (w && Text::trimCodes(FieldRules::textOf(w)).isEmpty()) {
            Platform::warning(this, r.warning);
            requiredMissing(w);
            focusField(w);
            return;
        }
    }
    if (!beforeSave())
        return;
    // The amounts edited since the card was shown are stored as their fields show them once
    // left, also when "Salva" is clicked while one is still being typed (the click does not take
    // the focus); the others are stored as they were loaded.
    AmountField::settleAll(this);

    const CardLayout &l = *m_cfg.layout;
    Card card(l);
    fillCard(card);
    const int shown = position();
    qint64 appended = 0;
    ArchiveFile file(l, archivePath());
    // A new card goes after the last one only where the window can show its position.
    const bool ok = file.open() &&
                    (shown > 0 ? file.update(shown - 1, card)
                               : file.count() < ArchiveFile::MaxShown && file.append(card, &appended));
    file.close();
    const int saved = shown > 0 ? shown : int(appended);
    if (!ok) {
        Platform::message(this, m_cfg.saveFailure, ArchiveTexts::accessFailure());
        return;
    }
    setPosition(saved);
    cardSaved(saved);
    Platform::information(this, shown > 0 ? m_cfg.texts.updated : m_cfg.texts.inserted);
    saveReported(saved);
}

// --- duplicate -----------------------------------------------------------------------------

void RecordWindow::cmdDuplicaClick()
{
    if (position() == 0) {
        Platform::warning(this, m_cfg.texts.duplicateNeedsSaved);
        return;
    }
    for (const QString &name : RecordParts::attachmentLabels())
        blankField(fieldComponent(name), name);
    for (const QString &name : m_cfg.duplicateClears)
        blankField(component(name), name);
    setPosition(0);
    cardDuplicated();

    ArchiveFile file(*m_cfg.layout, archivePath());
    const bool ok = !m_cfg.duplicateOpensArchive || file.open(ArchiveFile::Read);
    if (ok)
        focusField(component(m_cfg.duplicateFocus.isEmpty() ? m_cfg.firstField : m_cfg.duplicateFocus));
    file.close();
    if (!ok) {
        Platform::message(this, m_cfg.duplicateFailure, ArchiveTexts::accessFailure());
        return;
    }
    Platform::information(this, m_cfg.texts.duplicated);
}

// --- attachments, help, exit ---------------------------------------------------------------

void RecordWindow::cmdFileClick()
{
    QStringList values;
    for (const QString &name : RecordParts::attachmentLabels())
        values.append(Text::trimCodes(FieldRules::textOf(fieldComponent(name))));
    Attachments::edit(this, m_cfg.tag, values);
}

void RecordWindow::cmdGuidaClick()
{
    Help::show(this, m_cfg.helpTitle, m_cfg.helpParagraphs);
}

void RecordWindow::cmdEsciClick() { close(); }

void RecordWindow::closeEvent(QCloseEvent *e)
{
    // Nothing is asked and nothing is saved: the start menu comes back and this window hides.
    if (QWidget *menu = WindowRegistry::find(QStringLiteral("frmAvvio")))
        menu->show();
    e->accept();
}

// --- the archive's own handlers ------------------------------------------------------------

void RecordWindow::connectClick(const char *name, QObject *context, std::function<void()> handler)
{
    connect(Names::child<ClickImage>(this, QString::fromLatin1(name)), &ClickImage::clicked, context,
            std::move(handler));
}
