/*
 * Joins a server, a client and a folder for one test: WriteFile plants what the server is to find,
 * Url and Ask carry a request to it, and Log returns what it reported. The log lines are shared
 * with the server's callback, so both sides take the same mutex.
 */
#pragma once
// A stand-in server on a free loopback port over a fresh folder, and a client to ask it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "brimhold-server/StandInServer.h"
#include "online/http/HttpClient.h"

namespace brim::test {

class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device entropy;
        folder = std::filesystem::temp_directory_path() / ("brimhold-server-" + std::to_string(entropy()));
        std::filesystem::create_directories(folder);
        StartServer({});
    }

    void TearDown() override {
        // The server goes before its folder, and before the members: the mutex and log lines are
        // declared after it, so they would be destroyed first while its callback still refers to
        // them.
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Can be called again in a test for other options. Folder and log callback are overwritten
    // here, and stored files and earlier log lines stay.
    void StartServer(StandInOptions inOptions) {
        server.reset();
        inOptions.dir = folder;
        inOptions.log = [this](const std::string& inLine) {
            std::lock_guard lock(logMutex);
            logLines.push_back(inLine);
        };
        server = std::make_unique<StandInServer>(inOptions);
        ASSERT_GT(server->Start(), 0);
    }

    std::string Url(const std::string& inPath) const { return server->BaseUrl() + inPath; }

    HttpResponse Ask(HttpRequest inRequest) {
        auto exchange = client.Send(std::move(inRequest));
        EXPECT_TRUE(client.PollUntilIdle(std::chrono::seconds(20)));
        return exchange->response;
    }

    void WriteFile(const std::filesystem::path& inRelative, const std::string& inText) const {
        std::filesystem::create_directories((folder / inRelative).parent_path());
        std::ofstream(folder / inRelative, std::ios::binary) << inText;
    }

    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    std::filesystem::path folder;
    std::unique_ptr<StandInServer> server;
    HttpClient client;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

}  // namespace brim::test
