#pragma once

// Starts of the application as the program makes them: settings and the user data folder
// emptied first, the read-only data (the width maps) in a program folder of the test's own, and
// no splash wait.

#include "app/corvane_app.h"
#include "app/dialog_folders.h"
#include "app/user_data_folder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("BRISVANE"));
        QCoreApplication::setApplicationName(QString::fromUtf8(u8"ミルテアPRO3"));
        QSettings().clear();
        QDir(UserDataFolder()).removeRecursively();
        RememberedDialogFolders() = {};
        ASSERT_TRUE(m_programFolder.isValid());
        for (const char* map : {"FtoH.map", "HtoF.map"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_SOURCE_RES_DIR "/data/") + QLatin1String(map),
                                    ProgramFile(QLatin1String(map))));
    }
    void TearDown() override { QSettings().clear(); }

    QString ProgramFile(const QString& name) const { return m_programFolder.filePath(name); }

    template <class App = CCorvaneApp>
    std::unique_ptr<App> MakeApp(const QStringList& arguments = {QStringLiteral("milteapro3")})
    {
        auto app = std::make_unique<App>(m_programFolder.path());
        app->SetSplashTime(std::chrono::milliseconds::zero());
        app->m_arguments = arguments;
        return app;
    }

    template <class App = CCorvaneApp>
    std::unique_ptr<App> StartApp(const QStringList& arguments = {QStringLiteral("milteapro3")})
    {
        std::unique_ptr<App> app = MakeApp<App>(arguments);
        EXPECT_TRUE(app->InitApplication());
        EXPECT_TRUE(app->InitInstance());
        return app;
    }

private:
    QTemporaryDir m_programFolder;
};
