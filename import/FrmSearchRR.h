#pragma once
// "Advanced Search Options": where the user sets up the import window's
// five searches (frequencies by place and tone, frequencies by tag, call
// signs near a point, one call sign's licence, the systems of a system id)
// and starts one. Modeless, made anew each time the import window's
// "&Advanced Search" shows it; every search closes it.

#include "core/Records.h"
#include "widgets/FormBase.h"

#include <QString>

#include <array>

class FrmImportRR;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmSearchRR : public FormBase {
    Q_OBJECT

public:
    // It keeps no position: its design size lives here.
    static constexpr FormSize DesignSize{3555, 7455};

    FrmSearchRR(FrmImportRR& import, QWidget* parent = nullptr);

    QGroupBox* Frame(int index) const { return m_frame[std::size_t(index)]; }
    QRadioButton* SrchFrqOpt(int index) const { return m_srchFrqOpt[std::size_t(index)]; }
    QRadioButton* TagOpt(int index) const { return m_tagOpt[std::size_t(index)]; }
    QRadioButton* DistOpt(int index) const { return m_distOpt[std::size_t(index)]; }
    QRadioButton* RangeOpt(int index) const { return m_rangeOpt[std::size_t(index)]; }
    QComboBox* CboMetro() const { return m_cboMetro; }
    QComboBox* CboTags() const { return m_cboTags; }
    QLineEdit* FreqTxt() const { return m_freqTxt; }
    QLineEdit* ToneTxt() const { return m_toneTxt; }
    QLineEdit* LatTxt() const { return m_latTxt; }
    QLineEdit* LonTxt() const { return m_lonTxt; }
    QLineEdit* CallSignTxt() const { return m_callSignTxt; }
    QLineEdit* SysIdTxt() const { return m_sysIdTxt; }
    QPushButton* StartSearchBtn(int index) const { return m_startSearchBtn[std::size_t(index)]; }

private:
    void BuildFrequencyFrames();
    void BuildCallSignFrames();
    QPushButton* SearchButton(int index, QWidget& frame, int left, int top);
    void ConnectControls();
    void Form_Load();

    void SrchFrqOpt_Click(int index);
    void CboMetro_Click();
    void CboTags_Click();
    void TagOpt_Click(int index);
    void DistOpt_Click(int index);
    void RangeOpt_Click(int index);
    void StartSearchBtn_Click(int index);

    FrmImportRR& m_import;
    std::array<QGroupBox*, 5> m_frame{};
    std::array<QRadioButton*, 3> m_srchFrqOpt{};
    std::array<QRadioButton*, 2> m_tagOpt{};
    std::array<QRadioButton*, 3> m_distOpt{};
    std::array<QRadioButton*, 3> m_rangeOpt{};
    QComboBox* m_cboMetro = nullptr;
    QComboBox* m_cboTags = nullptr;
    QLineEdit* m_freqTxt = nullptr;
    QLineEdit* m_toneTxt = nullptr;
    QLineEdit* m_latTxt = nullptr;
    QLineEdit* m_lonTxt = nullptr;
    QLineEdit* m_callSignTxt = nullptr;
    QLineEdit* m_sysIdTxt = nullptr;
    std::array<QPushButton*, 5> m_startSearchBtn{};
};
