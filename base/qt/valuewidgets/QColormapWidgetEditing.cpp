// Editing a colour map on its colour bar: selecting, dragging, inserting,
// deleting and recolouring stops with the mouse and the keyboard, and colour
// drops. Every change is made in the shared map and announced.

#include "base/qt/valuewidgets/QColormapWidget.h"

#include "base/qt/matrixdata/RKColormap.h"
#include "ui_QColormapProperties.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

// A pixel is near a stop when it lies within this many pixels of it.
constexpr int nearDistance = 4;

QColor colourOf(const QMimeData* data)
{
    if (data == nullptr || !data->hasColor())
        return QColor();
    const QVariant v = data->colorData();
    return v.canConvert<QColor>() ? v.value<QColor>() : QColor();
}

} // namespace

int QColormapWidget::stopPosition(int index) const
{
    auto it = m_stopPositions.begin();
    std::advance(it, index);
    return it->first;
}

double QColormapWidget::stopValue(int index) const
{
    auto it = m_stopPositions.begin();
    std::advance(it, index);
    return it->second;
}

int QColormapWidget::nearStop(int x) const
{
    int index = 0;
    for (const auto& entry : m_stopPositions) {
        if (std::abs(x - entry.first) < nearDistance)
            return index;
        ++index;
    }
    return -1;
}

double QColormapWidget::activeValue() const
{
    if (m_activeIndex < 0 || m_activeIndex >= int(m_stopPositions.size()))
        return 0.0;
    return stopValue(m_activeIndex);
}

QColor QColormapWidget::activeColor() const
{
    if (!m_colormap || m_activeIndex < 0 || m_activeIndex >= int(m_stopPositions.size()))
        return QColor(Qt::white);
    const auto stop = m_colormap->find(stopValue(m_activeIndex));
    return stop != m_colormap->end() ? stop->second.first : QColor(Qt::white);
}

void QColormapWidget::setActiveValueIndex(int index)
{
    if (index == m_activeIndex || index >= int(m_stopPositions.size()) - 1)
        return;
    m_activeIndex = index <= 0 ? -1 : index;
    emit active_value_changed_signal(m_activeIndex == -1 ? 0.0 : stopValue(m_activeIndex));
    emit active_index_changed_signal(m_activeIndex);
    buildPixmap();
}

void QColormapWidget::setActiveValue(double value)
{
    if (!m_colormap || m_activeIndex <= 0 || m_activeIndex >= int(m_stopPositions.size()) - 1)
        return;
    if (!(value > stopValue(m_activeIndex - 1) && value < stopValue(m_activeIndex + 1)))
        return;
    const auto stop = m_colormap->find(stopValue(m_activeIndex));
    if (stop == m_colormap->end())
        return;
    const RKColormap::ColourPair colours = stop->second;
    m_colormap->erase(stop);
    m_colormap->insert(value, colours);
}

void QColormapWidget::setActiveAlpha(int alpha)
{
    if (!m_colormap || m_activeIndex < 0 || m_activeIndex >= int(m_stopPositions.size()))
        return;
    const auto stop = m_colormap->find(stopValue(m_activeIndex));
    if (stop == m_colormap->end() || stop->second.first.alpha() == alpha)
        return;
    stop->second.first.setAlpha(alpha);
    stop->second.second.setAlpha(alpha);
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
}

bool QColormapWidget::insert()
{
    return insert(m_pressPosition.x());
}

bool QColormapWidget::insert(int x)
{
    if (m_stopPositions.empty() || !m_editable || m_tooDense || !m_colormap || nearStop(x) != -1)
        return false;
    const double value = value_from_pos(x);
    const QColor colour = m_colormap->value_to_color(value);
    if (!m_colormap->insert(value, colour, colour).second)
        return false;
    int below = 0;
    for (const auto& entry : m_stopPositions) {
        if (entry.first < x)
            ++below;
    }
    m_activeIndex = below;
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    emit active_value_changed_signal(value);
    emit active_index_changed_signal(m_activeIndex);
    return true;
}

bool QColormapWidget::del()
{
    const int count = int(m_stopPositions.size());
    if (count == 0 || !m_colormap || m_activeIndex <= 0 || m_activeIndex >= count - 1)
        return false;
    m_colormap->erase(stopValue(m_activeIndex));
    auto entry = m_stopPositions.begin();
    std::advance(entry, m_activeIndex);
    m_stopPositions.erase(entry);
    --m_activeIndex;
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    emit active_value_changed_signal(value_from_pos(m_dragPosition));
    emit active_index_changed_signal(m_activeIndex);
    return true;
}

bool QColormapWidget::reverse()
{
    if (!m_colormap)
        return false;
    m_colormap->reverse();
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    return true;
}

bool QColormapWidget::rotate(bool up)
{
    if (!m_colormap)
        return false;
    m_colormap->rotate(up);
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    return true;
}

bool QColormapWidget::setColour(int x)
{
    if (m_stopPositions.empty() || !m_editable || !m_colormap || m_colormap->empty())
        return false;
    const double value = value_from_pos(x);
    RKColormap::iterator stop;
    if (m_colormap->interpolation() == RKColormap::Continuous) {
        // Walk upwards while the stops come closer in value.
        stop = m_colormap->begin();
        float best = std::fabs(float(stop->first - value));
        for (auto next = std::next(stop); next != m_colormap->end(); ++next) {
            const float distance = std::fabs(float(next->first - value));
            if (!(distance < best))
                break;
            best = distance;
            stop = next;
        }
    } else {
        // The stop that opens the band holding the value.
        const auto notBelow = m_colormap->lower_bound(value);
        if (notBelow == m_colormap->end())
            stop = std::prev(m_colormap->end());
        else if (notBelow == m_colormap->begin())
            stop = notBelow;
        else
            stop = std::prev(notBelow);
    }
    const QColor chosen
        = QColorDialog::getColor(stop->second.first, this, tr("Pick Colour"), QColorDialog::ShowAlphaChannel);
    if (!chosen.isValid())
        return false;
    stop->second.first = chosen;
    stop->second.second = chosen;
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    return true;
}

void QColormapWidget::mousePressEvent(QMouseEvent* event)
{
    const bool button = (event->buttons() & (Qt::LeftButton | Qt::RightButton)) != 0;
    if (!m_colormap || !button || m_tooDense || !m_editable) {
        m_pressPosition = event->pos();
        return;
    }
    if (m_stopPositions.empty())
        return;
    m_pressPosition = event->pos();
    const int index = nearStop(event->pos().x());
    if (index != m_activeIndex) {
        m_activeIndex = index;
        buildPixmap();
        emit active_index_changed_signal(index);
        if (index > 0)
            emit active_value_changed_signal(stopValue(index));
    }
    const int count = int(m_stopPositions.size());
    if (index > 0 && index < count - 1 && event->buttons() == Qt::LeftButton)
        m_dragging = true;
}

void QColormapWidget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!m_editable || m_tooDense) {
        unsetCursor();
        return;
    }
    const int x = event->pos().x();
    setToolTip(QString::number(value_from_pos(x), 'g', 6));
    const int count = int(m_stopPositions.size());

    if (m_dragging && event->buttons() == Qt::LeftButton && m_activeIndex >= 0 && m_activeIndex < count) {
        const int s = stopPosition(m_activeIndex);
        if (std::abs(x - s) < nearDistance) {
            if (m_dragPosition != -1) {
                m_dragPosition = -1;
                buildPixmap();
            }
            return;
        }
        const int d = m_dragPosition;
        int candidate = x;
        if (d < s && m_activeIndex > 0) {
            const int preceding = stopPosition(m_activeIndex - 1);
            if (candidate < preceding + nearDistance)
                candidate = preceding;
        } else if (d > s && m_activeIndex < count - 1) {
            const int following = stopPosition(m_activeIndex + 1);
            if (candidate > following - nearDistance)
                candidate = following;
        }
        if (candidate != d) {
            m_dragPosition = candidate;
            buildPixmap();
            emit active_value_changed_signal(value_from_pos(m_dragPosition));
        }
        return;
    }

    const int index = nearStop(x);
    if (index > 0 && index < count - 1)
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
}

void QColormapWidget::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_colormap || !m_dragging || !m_editable || m_tooDense || m_stopPositions.empty())
        return;
    m_dragging = false;
    if (m_dragPosition == -1)
        return;
    const int count = int(m_stopPositions.size());
    if (m_activeIndex < 0 || m_activeIndex >= count)
        return;
    const int s = stopPosition(m_activeIndex);
    const int p = m_dragPosition;
    const double value = value_from_pos(p);
    const double activeStopValue = stopValue(m_activeIndex);

    // A stop dropped onto a neighbour replaces it.
    bool merged = false;
    if (m_activeIndex > 0 && p < s && p == stopPosition(m_activeIndex - 1)) {
        m_colormap->erase(stopValue(m_activeIndex - 1));
        merged = true;
    }
    if (m_activeIndex < count - 1 && p > s && p == stopPosition(m_activeIndex + 1))
        m_colormap->erase(stopValue(m_activeIndex + 1));

    const auto stop = m_colormap->find(activeStopValue);
    if (stop == m_colormap->end())
        return;
    const RKColormap::ColourPair colours = stop->second;
    m_colormap->erase(stop);
    if (merged)
        --m_activeIndex;
    m_colormap->insert(value, colours.first, colours.second);

    m_dragPosition = -1;
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    emit active_value_changed_signal(value);
    if (merged)
        emit active_index_changed_signal(m_activeIndex);
}

void QColormapWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_colormap || event->buttons() != Qt::LeftButton)
        return;
    setColour(event->pos().x());
    if (m_editable || m_dialog == nullptr)
        return;
    blockSignals(true);
    m_form->scientificNotation->setChecked(m_scientificNotation);
    m_form->decimalNotation->setChecked(!m_scientificNotation);
    m_form->showValues->setChecked(m_showValues);
    m_form->showTitle->setChecked(m_showTitle);
    m_form->showUnit->setChecked(m_showUnit);
    m_form->reverseDiplayVertical->setChecked(m_reverseVertical);
    // An elevation bar always shows its maximum at the top.
    m_form->reverseDiplayVertical->setEnabled(m_title != QLatin1String("elevation"));
    blockSignals(false);
    m_dialog->show();
}

void QColormapWidget::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (del())
            event->accept();
        else
            QApplication::beep();
        break;
    case Qt::Key_Left:
        rotate(false);
        break;
    case Qt::Key_Right:
        rotate(true);
        break;
    default:
        event->ignore();
        break;
    }
}

void QColormapWidget::resetHighlight()
{
    if (!m_highlightStops)
        return;
    m_highlightStops = m_editable || m_showValues;
    if (!m_highlightStops)
        buildPixmap();
}

void QColormapWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_colormap && event->mimeData()->hasColor())
        event->acceptProposedAction();
    else
        event->ignore();
}

void QColormapWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (nearStop(event->pos().x()) != -1) {
        if (!m_highlightStops) {
            m_highlightStops = true;
            buildPixmap();
        }
    } else {
        resetHighlight();
    }
    if (m_colormap && event->mimeData()->hasColor())
        event->acceptProposedAction();
}

void QColormapWidget::dragLeaveEvent(QDragLeaveEvent*)
{
    if (hasFocus() && parentWidget() != nullptr)
        parentWidget()->setFocus();
    resetHighlight();
}

void QColormapWidget::dropEvent(QDropEvent* event)
{
    m_highlightStops = m_editable || m_showValues;
    const QColor colour = colourOf(event->mimeData());
    if (!m_colormap || !colour.isValid())
        return;
    const int x = event->pos().x();
    for (const auto& entry : m_stopPositions) {
        if (std::abs(x - entry.first) >= nearDistance)
            continue;
        const auto stop = m_colormap->find(entry.second);
        if (stop == m_colormap->end())
            continue;
        stop->second = RKColormap::ColourPair(colour, colour);
        buildPixmap();
        emit colormap_changed_signal(m_colormap.get());
        event->acceptProposedAction();
        return;
    }
    m_colormap->insert(value_from_pos(x), colour, colour);
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    event->acceptProposedAction();
}
