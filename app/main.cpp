#include <CLI/CLI.hpp>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"burger-idle"};
    app.set_version_flag("--version", std::string("burger-idle ") + BURGER_VERSION);
    CLI11_PARSE(app, argc, argv);
    return 0;
}
