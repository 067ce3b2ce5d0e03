#pragma once

#include "engine/net/http.h"

namespace Korvel::Host {

/// HTTP on libcurl. It speaks http and https only, also after a redirect.
class CurlTransport final : public IHttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    HttpResponse Get(const std::string& url, const HttpLimits& limits, std::stop_token stop) const override;
};

}  // namespace Korvel::Host
