#include "batch_module.h"

#include "batch_arguments.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

int CannotLoad(const std::filesystem::path& path, const QString& cause)
{
    PrintBatchError(
        QStringLiteral("出力用モジュール %1 を読み込めません。|%2").arg(QString::fromStdString(path.string()), cause));
    return 3;
}

}  // namespace

int RunBatchModule(const char* fileName, int argc, char** argv)
{
    // The program's own folder only: what the environment, the working folder or the arguments name could
    // run someone else's code.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return CannotLoad(fileName, QString::fromStdString(error.message()));
    const std::filesystem::path path = self.parent_path() / fileName;
    // Never closed: what the module leaves to the end of the process (its static objects, Qt's plugins) must
    // still be there.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return CannotLoad(path, QString::fromLocal8Bit(dlerror()));
    const auto entry = reinterpret_cast<decltype(&RunBatchModuleCommand)>(dlsym(module, "RunBatchModuleCommand"));
    if (!entry)
        return CannotLoad(path, QString::fromLocal8Bit(dlerror()));
    return entry(argc, argv);
}
