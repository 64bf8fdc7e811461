#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace rkBase {
class QRKColorButton;
class QRKControlPanelGroupBox;
class QRKControlPanelGroupBoxLabel;
class QRKControlPanelToolButton;
} // namespace rkBase

// The viewer's home page of the control panel ("Main"): document buttons,
// view creation, the Model Browser button, window arrangement, the
// animation tool, symbol and label size units and the view colours, and two
// areas that take each view's own pages. Built like a designer form: the
// object holds one pointer per control; the widgets belong to the page.
class Z4OControlPanelHome
{
    Q_DECLARE_TR_FUNCTIONS(Z4OControlPanelHome)

public:
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);

    QHBoxLayout* horizontalLayout_2 = nullptr;
    rkBase::QRKControlPanelGroupBox* rkControlPanelGroupBox_9 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    rkBase::QRKControlPanelToolButton* mb_documentProperties = nullptr;
    rkBase::QRKControlPanelToolButton* mb_journal = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_3 = nullptr;
    rkBase::QRKControlPanelGroupBox* rkControlPanelGroupBox_6 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    rkBase::QRKControlPanelToolButton* mb_3DView = nullptr;
    rkBase::QRKControlPanelToolButton* mb_mapView = nullptr;
    rkBase::QRKControlPanelToolButton* mb_SectionView = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel = nullptr;
    rkBase::QRKControlPanelGroupBox* rkControlPanelGroupBox_2 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    rkBase::QRKControlPanelToolButton* mb_modelBrowser = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_8 = nullptr;
    rkBase::QRKControlPanelGroupBox* mgb_arrangeWindows = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    rkBase::QRKControlPanelToolButton* mb_cascadeWindows = nullptr;
    rkBase::QRKControlPanelToolButton* mb_tileVerticalWindows = nullptr;
    rkBase::QRKControlPanelToolButton* mb_tileHorizontalWindows = nullptr;
    rkBase::QRKControlPanelToolButton* mb_tabWindows = nullptr;
    rkBase::QRKControlPanelToolButton* mb_filterTabWindows = nullptr;
    QComboBox* mq_windowListComboBox = nullptr;
    rkBase::QRKControlPanelGroupBox* contourGroupBox = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    rkBase::QRKControlPanelToolButton* mb_animation = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_4 = nullptr;
    rkBase::QRKControlPanelGroupBox* m_symbolSizeGroupBox = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QRadioButton* m_symbolMetric = nullptr;
    QRadioButton* m_symbolPixel = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_7 = nullptr;
    rkBase::QRKControlPanelGroupBox* m_labelSizeGroupBox = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QRadioButton* m_labelMetric = nullptr;
    QRadioButton* m_labelPixel = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_6 = nullptr;
    rkBase::QRKControlPanelGroupBox* m_coloursGroupBox = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QCheckBox* checkBox = nullptr;
    rkBase::QRKColorButton* m_bgcolor_button = nullptr;
    QCheckBox* m_hlcolor_checkbox = nullptr;
    rkBase::QRKColorButton* m_hlcolor_button = nullptr;
    QCheckBox* m_highlightTransparency_button = nullptr;
    rkBase::QRKControlPanelGroupBoxLabel* rkControlPanelGroupBoxLabel_5 = nullptr;
    QWidget* m_viewTools = nullptr;
    QWidget* m_displayTools = nullptr;
};
