/*
 * A push button that fills itself from its Designer form on construction.
 */
#include "converter/mainwindow/HomePageBtn_3.h"

#include "ui_HomePageBtn_3.h"

HomePageBtn_3::HomePageBtn_3(QWidget* parent)
    : QPushButton(parent)
    , m_ui(std::make_unique<Ui::HomePageBtn_3>())
{
    m_ui->setupUi(this);
}

HomePageBtn_3::~HomePageBtn_3() = default;
