#include "patterns/RecordWindow.h"

#include "dialogs/Attachments.h"
#include "dialogs/Help.h"

#include "core/ArchiveFile.h"
#include "widgets/CardBinding.h"
#include "widgets/ClickImage.h"
#include "widgets/FieldRules.h"
#include "core/Formats.h"
#include "widgets/Hints.h"
#include "widgets/Look.h"
#include "widgets/Picture.h"
#include "core/TextRules.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTextEdit>

namespace {

// The attachment labels in the order the attachments dialog takes them.
const QStringList &attachmentLabels()
{
    static const QStringList names = {
        QStringLiteral("lblFile01"), QStringLiteral("lblDesc01"), QStringLiteral("lblFile02"),
        QStringLiteral("lblDesc02"), QStringLiteral("lblFile03"), QStringLiteral("lblDesc03"),
    };
    return names;
}

bool isEditField(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

// The field's name without its prefix: "txtCliente" -> "Cliente".
QString bareName(const QString &component)
{
    return component.size() > 3 && component.at(3).isUpper() ? component.mid(3) : component;
}

}  // namespace

// --- texts ---------------------------------------------------------------------------------

QString RecordWindow::accessFailureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}
QString RecordWindow::emptyArchiveText() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }
QString RecordWindow::updatedText()
{
    return QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}
QString RecordWindow::insertedText() { return QStringLiteral("La scheda corrente è stata inserita in archivio."); }
QString RecordWindow::duplicateNeedsSavedText()
{
    return QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                          "questa è stata inserita in archivio.");
}
QString RecordWindow::duplicatedText()
{
    return QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                          "Al termine premere Salva per inserire la scheda in archivio.");
}

// --- set-up --------------------------------------------------------------------------------

RecordWindow::RecordWindow(QWidget *parent) : QWidget(parent) {}

void RecordWindow::setupRecord(const RecordConfig &config)
{
    Q_ASSERT(config.layout);
    m_cfg = config;
    Formats::apply();
    const CardLayout &l = *m_cfg.layout;

    // Typing limits: every edit and combo edit of the card up to its slot, unless told otherwise.
    for (const CardField &f : l.fields())
        if (QWidget *w = component(f.component))
            CardBinding::limitTyping(w, CardBinding::slotLimit(f));
    for (const RecordConfig::Limit &lim : m_cfg.typingLimits)
        if (QWidget *w = component(lim.component))
            CardBinding::limitTyping(w, lim.limit);

    for (const RecordConfig::Rule &r : m_cfg.inputRules) {
        QWidget *w = component(r.component);
        Q_ASSERT_X(w, "RecordWindow", qPrintable(r.component));
        if (!w)
            continue;
        if (r.rules & InputRule::Digits)
            FieldRules::digitsOnly(w);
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
            Q_ASSERT_X(from && to, "RecordWindow", qPrintable(chain.at(i) + " / " + chain.at(i + 1)));
            if (from && to)
                FieldRules::enterMovesTo(from, to);
        }

    if (m_cfg.highlight)
        for (const CardField &f : l.fields()) {
            QWidget *w = component(f.component);
            if (w && isEditField(w))
                FieldRules::focusHighlight(w, QStringLiteral("eff") + bareName(f.component));
        }

    // The pattern's commands, where the window has them.
    const QList<QPair<const char *, void (RecordWindow::*)()>> commands = {
        {"cmdNuovo", &RecordWindow::cmdNuovoClick},     {"cmdDuplica", &RecordWindow::cmdDuplicaClick},
        {"cmdFile", &RecordWindow::cmdFileClick},       {"cmdSalva", &RecordWindow::cmdSalvaClick},
        {"cmdPrimo", &RecordWindow::cmdPrimoClick},     {"cmdIndietro", &RecordWindow::cmdIndietroClick},
        {"cmdAvanti", &RecordWindow::cmdAvantiClick},   {"cmdUltimo", &RecordWindow::cmdUltimoClick},
        {"cmdGuida", &RecordWindow::cmdGuidaClick},     {"cmdEsci", &RecordWindow::cmdEsciClick},
    };
    for (const auto &c : commands)
        if (auto *img = findChild<ClickImage *>(QString::fromLatin1(c.first)))
            connect(img, &ClickImage::clicked, this, c.second);

    if (auto *strip = findChild<QLabel *>(QStringLiteral("panInfo"))) {
        strip->setText(m_cfg.initialHint);
        QList<QPair<QWidget *, QString>> hints;
        for (const RecordConfig::Hint &h : m_layoutHints + m_cfg.hints) {
            QWidget *w = component(h.component);
            Q_ASSERT_X(w, "RecordWindow hint", qPrintable(h.component));
            if (w)
                hints.append({w, h.text});
        }
        Hints::install(this, strip, hints);
    }
}

QWidget *RecordWindow::component(const QString &name) const { return findChild<QWidget *>(name); }

QLabel *RecordWindow::positionLabel() const { return findChild<QLabel *>(QStringLiteral("lblPosizione")); }

QString RecordWindow::archivePath() const { return ArchiveFile::locate(m_cfg.fileName); }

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

void RecordWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void RecordWindow::FormShow() { newCard(); }

void RecordWindow::cmdNuovoClick() { newCard(); }

void RecordWindow::newCard()
{
    const CardLayout &l = *m_cfg.layout;
    QList<QComboBox *> combos;
    for (const CardField &f : l.fields()) {
        QWidget *w = component(f.component);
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
    if (!file.open()) {
        file.close();
        Platform::error(this, accessFailureText());
        return;
    }
    const int count = file.count();
    if (count == 0) {
        file.close();
        if (move == Move::Next)
            setPosition(0);
        Platform::information(this, emptyArchiveText());
        return;
    }

    int target = 0;  // 0-based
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

    // The card is read whole before anything of the window changes.
    Card card(l);
    const bool ok = file.read(target, card);
    file.close();
    if (!ok) {
        Platform::error(this, accessFailureText());
        return;
    }
    showCard(card.view(), target + 1);
}

// --- saving --------------------------------------------------------------------------------

void RecordWindow::cmdSalvaClick()
{
    for (const RecordConfig::Required &r : m_cfg.required) {
        QWidget *w = component(r.component);
        if (w && Text::trimCodes(FieldRules::textOf(w)).isEmpty()) {
            Platform::warning(this, r.warning);
            focusField(w);
            return;
        }
    }

    const CardLayout &l = *m_cfg.layout;
    Card card(l);
    fillCard(card);
    const int shown = position();
    int saved = shown;
    ArchiveFile file(l, archivePath());
    const bool ok = file.open() && (shown > 0 ? file.update(shown - 1, card) : file.append(card, &saved));
    file.close();
    if (!ok) {
        Platform::message(this, m_cfg.saveFailure, accessFailureText());
        return;
    }
    setPosition(saved);
    cardSaved(saved);
    Platform::information(this, shown > 0 ? updatedText() : insertedText());
}

// --- duplicate -----------------------------------------------------------------------------

void RecordWindow::cmdDuplicaClick()
{
    if (position() == 0) {
        Platform::warning(this, duplicateNeedsSavedText());
        return;
    }
    for (const QString &name : attachmentLabels())
        blankField(component(name), name);
    for (const QString &name : m_cfg.duplicateClears)
        blankField(component(name), name);
    setPosition(0);
    cardDuplicated();

    ArchiveFile file(*m_cfg.layout, archivePath());
    const bool ok = file.open();
    if (ok)
        focusField(component(m_cfg.duplicateFocus.isEmpty() ? m_cfg.firstField : m_cfg.duplicateFocus));
    file.close();
    if (!ok) {
        Platform::message(this, m_cfg.duplicateFailure, accessFailureText());
        return;
    }
    Platform::information(this, duplicatedText());
}

// --- attachments, help, exit ---------------------------------------------------------------

void RecordWindow::cmdFileClick()
{
    QStringList values;
    for (const QString &name : attachmentLabels())
        values.append(Text::trimCodes(FieldRules::textOf(component(name))));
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

// --- building blocks -----------------------------------------------------------------------

QLineEdit *RecordWindow::makeEdit(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFont(Look::font(QStringLiteral("Verdana"), 12, true));
    return e;
}

QComboBox *RecordWindow::makeComboEdit(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->addItems(items);
    c->setMaxVisibleItems(16);
    c->setFont(Look::font(QStringLiteral("Verdana"), 12, true));
    c->setCurrentIndex(-1);
    return c;
}

QCheckBox *RecordWindow::makeCheckBox(QWidget *parent, const QString &name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(name);
    c->setFont(Look::font(QStringLiteral("Verdana"), 12, true));
    return c;
}

ClickImage *RecordWindow::makeCommand(QWidget *parent, const QString &name, const QString &caption,
                                      const QString &glyph, const QColor &colour, int size)
{
    auto *c = new ClickImage(parent, name, caption, Pictures::tile(glyph, colour, size));
    c->setFont(Look::font(QStringLiteral("Verdana"), 9, true));
    c->setFixedSize(c->sizeHint());
    return c;
}

QWidget *RecordWindow::labelledField(QWidget *parent, const QString &label, QWidget *field, QWidget *button)
{
    auto *cell = new QWidget(parent);
    auto *g = new QGridLayout(cell);
    g->setContentsMargins(5, 2, 5, 5);  // room for the highlight, 4 units around the field
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(5);
    if (!label.isEmpty()) {
        auto *l = new QLabel(label, cell);
        l->setFont(Look::font(QStringLiteral("Verdana"), 10, true));
        g->addWidget(l, 0, 0, 1, button ? 2 : 1);
    }
    field->setParent(cell);
    g->addWidget(field, 1, 0);
    if (button) {
        button->setParent(cell);
        g->addWidget(button, 1, 1, Qt::AlignVCenter);
    }
    g->setColumnStretch(0, 1);
    return cell;
}

QLabel *RecordWindow::makePositionLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblPosizione"));
    l->setFont(Look::font(QStringLiteral("Verdana"), 12, true));
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(60);
    return l;
}

void RecordWindow::makeAttachmentLabels(QWidget *parent)
{
    for (const QString &name : attachmentLabels()) {
        auto *l = new QLabel(parent);
        l->setObjectName(name);
        l->hide();
    }
}

QLabel *RecordWindow::makeInfoStrip(QWidget *parent, const QColor &colour)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setFont(Look::font(QStringLiteral("Tahoma"), 12));
    Look::solid(l, colour);
    Look::textColour(l, Qt::white);
    l->setContentsMargins(10, 4, 10, 4);
    l->setMinimumHeight(28);
    return l;
}

// --- the window's layout -------------------------------------------------------------------

void RecordWindow::connectClick(const char *name, QObject *context, std::function<void()> handler)
{
    ClickImage *c = findChild<ClickImage *>(QString::fromLatin1(name));
    Q_ASSERT_X(c, "RecordWindow::onClick", name);
    if (c)
        connect(c, &ClickImage::clicked, context, std::move(handler));
}

void RecordWindow::buildLayout(const RecordLayout &layout)
{
    setWindowTitle(layout.caption);
    Look::maximised(this);
    Look::gradient(this, layout.gradientTop, Qt::white);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The content, centred, in a scroll area for screens smaller than the panel.
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *canvas = new QWidget;
    auto *centre = new QGridLayout(canvas);
    centre->setRowStretch(0, 1);
    centre->setRowStretch(2, 1);
    centre->setColumnStretch(0, 1);
    centre->setColumnStretch(2, 1);
    auto *container = new QFrame(canvas);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setMaximumWidth(1500);
    centre->addWidget(container, 1, 1);
    scroll->setWidget(canvas);
    canvas->setAutoFillBackground(false);  // setWidget turned it on: let the gradient show
    outer->addWidget(scroll, 1);
    outer->addWidget(makeInfoStrip(this, layout.stripColour));

    auto *body = new QHBoxLayout(container);
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(10);

    // The shaded sections, each with its picture at the left and its rows of fields.
    auto *sectionsBox = new QVBoxLayout;
    sectionsBox->setSpacing(8);
    body->addLayout(sectionsBox, 1);
    QList<QVBoxLayout *> sectionRows;
    for (const QString &glyph : layout.sectionGlyphs) {
        auto *section = new QFrame(container);
        Look::solid(section, layout.sectionColour);
        auto *h = new QHBoxLayout(section);
        h->setContentsMargins(0, 0, 6, 4);
        auto *picture = new PictureView(section, QString(), Pictures::tile(glyph, Look::slateBlue(), 40));
        Look::solid(picture, Qt::white);
        picture->setFixedWidth(56);
        h->addWidget(picture);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(0);
        h->addLayout(rows, 1);
        sectionRows.append(rows);
        sectionsBox->addWidget(section);
    }

    auto picture = [this](QWidget *parent, const RecordLayout::Command &c, int size) {
        m_layoutHints.append({QString::fromLatin1(c.name), QString::fromUtf8(c.hint)});
        return makeCommand(parent, QString::fromLatin1(c.name), QString::fromUtf8(c.caption),
                           QString::fromUtf8(c.glyph), QColor(c.colour), size);
    };
    QHash<QString, ClickImage *> fieldButtons;
    for (const RecordLayout::Command &b : layout.fieldButtons)
        fieldButtons.insert(QString::fromLatin1(b.name), picture(container, b, 26));

    QMap<QPair<int, int>, QHBoxLayout *> rows;
    for (const RecordLayout::Field &f : layout.fields) {
        QHBoxLayout *&row = rows[{f.section, f.row}];
        if (!row) {
            row = new QHBoxLayout;
            row->setSpacing(2);
            sectionRows[f.section]->addLayout(row);
        }
        const QString name = QString::fromLatin1(f.component);
        const QString label = QString::fromUtf8(f.label);
        QWidget *field = nullptr;
        QWidget *cell = nullptr;
        switch (f.kind) {
        case RecordLayout::Kind::Check:
            field = makeCheckBox(container, name, label);
            cell = labelledField(container, QString(), field);
            break;
        case RecordLayout::Kind::Combo:
            field = makeComboEdit(container, name, layout.comboItems.value(name));
            break;
        case RecordLayout::Kind::Edit:
        case RecordLayout::Kind::Centred:
            field = makeEdit(container, name);
            if (f.kind == RecordLayout::Kind::Centred)
                static_cast<QLineEdit *>(field)->setAlignment(Qt::AlignCenter);
            break;
        }
        if (!cell)
            cell = labelledField(container, label, field,
                                 f.button ? fieldButtons.value(QString::fromLatin1(f.button)) : nullptr);
        if (f.stretch == 0)
            field->setFixedWidth(f.kind == RecordLayout::Kind::Combo ? 90 : 70);
        row->addWidget(cell, f.stretch);
    }

    // The white column of commands, with the arrows and the position below.
    auto *column = new QFrame(container);
    Look::solid(column, Qt::white);
    auto *commands = new QGridLayout(column);
    commands->setContentsMargins(10, 10, 10, 10);
    commands->setSpacing(10);
    int i = 0;
    for (const RecordLayout::Command &c : layout.commands) {
        ClickImage *img = picture(column, c, 48);
        img->setFixedSize(img->sizeHint().expandedTo(QSize(110, 0)));
        commands->addWidget(img, i / 2, i % 2, Qt::AlignCenter);
        ++i;
    }
    auto *arrows = new QHBoxLayout;
    arrows->setSpacing(4);
    for (int a = 0; a < layout.arrows.size(); ++a) {
        if (a == 2)
            arrows->addWidget(makePositionLabel(column));
        ClickImage *img = picture(column, layout.arrows.at(a), 32);
        img->setFixedSize(32, 32);
        arrows->addWidget(img);
    }
    commands->addLayout(arrows, (i + 1) / 2, 0, 1, 2);
    commands->setRowStretch((i + 1) / 2 + 1, 1);
    body->addWidget(column, 0);

    makeAttachmentLabels(container);
}
