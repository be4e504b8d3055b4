#include "toolkit/backend_services.h"

#include "toolkit/web/built_in_resources.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/fonts.h"

#include <cstdlib>
#include <memory>

namespace rose {
namespace {

class WebServices final : public BackendServices {
public:
    // The layout records are built into the program; the photograph is a
    // file of the site, which the page fetched before the program started.
    std::optional<std::string> resource(std::string_view folder,
                                        std::string_view name) const override {
        const std::string path = resourcePath(folder, name);
        if (path.empty())
            return std::nullopt;
        if (const std::optional<std::string_view> built = web::builtInResource(path))
            return std::string(*built);
        int size = 0;
        const std::unique_ptr<char, decltype(&std::free)> data(
            rose_dom_page_resource(path.c_str(), &size), &std::free);
        if (!data)
            return std::nullopt;
        return std::string(data.get(), std::size_t(size));
    }

    // Only the faces the page ships count: a page cannot list the system's fonts.
    bool faceInstalled(const std::string &family) const override {
        return rose_dom_family_shipped(family.c_str()) != 0;
    }

    int textWidth(const std::string &text, const FontRequest &font) const override {
        return web::lineExtent(text, font).width;
    }
};

} // namespace

const BackendServices &backendServices() {
    static const WebServices services;
    return services;
}

} // namespace rose
