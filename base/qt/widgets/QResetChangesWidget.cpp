#include "base/qt/widgets/QResetChangesWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

namespace rkBase {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("QResetChangesWidget", text);
}

} // namespace

QResetChangesWidget::QResetChangesWidget(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
    connect(
        m_resetChangesPushButton, &QPushButton::clicked, this, &QResetChangesWidget::onResetChangesPressed);
    connect(m_undoPushButton, &QPushButton::clicked, this, &QResetChangesWidget::onUndoPressed);
    connect(m_redoPushButton, &QPushButton::clicked, this, &QResetChangesWidget::onRedoPressed);
}

QResetChangesWidget::~QResetChangesWidget() = default;

void QResetChangesWidget::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QResetChangesWidget"));
    resize(201, 42);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout_5"));

    m_resetChangesPushButton = new QPushButton(this);
    m_resetChangesPushButton->setObjectName(QStringLiteral("resetChangesPushButton"));
    QSizePolicy resetPolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resetPolicy.setHorizontalStretch(1);
    m_resetChangesPushButton->setSizePolicy(resetPolicy);
    m_resetChangesPushButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/tick.png")));
    m_layout->addWidget(m_resetChangesPushButton);

    m_undoPushButton = new QPushButton(this);
    m_undoPushButton->setObjectName(QStringLiteral("undoPushButton"));
    m_undoPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_undoPushButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/undo.png")));
    m_layout->addWidget(m_undoPushButton);

    m_redoPushButton = new QPushButton(this);
    m_redoPushButton->setObjectName(QStringLiteral("redoPushButton"));
    m_redoPushButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_redoPushButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/redo.png")));
    m_layout->addWidget(m_redoPushButton);

    setWindowTitle(translated("Form"));
    m_resetChangesPushButton->setToolTip(translated("Reset all changes"));
    m_resetChangesPushButton->setText(translated("Reset All Changes"));
    m_undoPushButton->setToolTip(translated("Undo"));
    m_redoPushButton->setToolTip(translated("Redo"));

    m_resetChangesPushButton->setEnabled(false);
    m_undoPushButton->setEnabled(false);
    m_redoPushButton->setEnabled(false);
}

bool QResetChangesWidget::showResetAllChangesButton() const
{
    return !m_resetChangesPushButton->isHidden();
}

void QResetChangesWidget::setShowResetAllChangesButton(bool show)
{
    m_resetChangesPushButton->setVisible(show);
}

void QResetChangesWidget::enableUndoButton(bool enable)
{
    if (!m_enableButtonsExternally)
        return;
    m_undoPushButton->setEnabled(enable);
    m_resetChangesPushButton->setEnabled(enable);
}

void QResetChangesWidget::enableRedoButton(bool enable)
{
    if (m_enableButtonsExternally)
        m_redoPushButton->setEnabled(enable);
}

void QResetChangesWidget::addOneUndo()
{
    if (m_enableButtonsExternally)
        return;
    ++m_undoCount;
    m_redoCount = 0;
    m_resetChangesPushButton->setEnabled(true);
    m_undoPushButton->setEnabled(true);
    m_redoPushButton->setEnabled(false);
}

void QResetChangesWidget::resetChanges(bool force)
{
    m_undoCount = 0;
    m_redoCount = 0;
    if (force || !m_enableButtonsExternally) {
        m_resetChangesPushButton->setEnabled(false);
        m_undoPushButton->setEnabled(false);
        m_redoPushButton->setEnabled(false);
    }
}

void QResetChangesWidget::updateButtons()
{
    m_resetChangesPushButton->setEnabled(m_undoCount > 0);
    m_undoPushButton->setEnabled(m_undoCount > 0);
    m_redoPushButton->setEnabled(m_redoCount > 0);
}

void QResetChangesWidget::onResetChangesPressed()
{
    m_undoCount = 0;
    m_redoCount = 0;
    if (!m_enableButtonsExternally) {
        m_resetChangesPushButton->setEnabled(false);
        m_undoPushButton->setEnabled(false);
        m_redoPushButton->setEnabled(false);
    }
    emit resetChangesPressed();
}

void QResetChangesWidget::onUndoPressed()
{
    if (!m_enableButtonsExternally) {
        if (m_undoCount == 0)
            return;
        --m_undoCount;
        ++m_redoCount;
        updateButtons();
    }
    emit undoPressed();
}

void QResetChangesWidget::onRedoPressed()
{
    if (!m_enableButtonsExternally) {
        if (m_redoCount == 0)
            return;
        --m_redoCount;
        ++m_undoCount;
        updateButtons();
    }
    emit redoPressed();
}

} // namespace rkBase
