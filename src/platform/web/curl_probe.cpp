/*
 * Sends one request at a time and reduces its outcome to reached or not. `_multi` lives as long as
 * the probe, while `_easy` is set only during a request, so `Start` does nothing while one is
 * under way. `Poll` must be called repeatedly, for nothing moves between calls; the previous
 * answer stands until the next one is in.
 */
#include "platform/web/curl_probe.h"

#include <curl/curl.h>

#include "engine/log/log.h"

namespace {

// Claims the whole body as taken: a smaller count would make curl abort the transfer with a write
// error.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

}  // namespace

CurlProbe::CurlProbe(std::string url) : _url(std::move(url)) {
    if (_url.empty()) return;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlProbe::~CurlProbe() {
    if (_easy) {
        curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(_easy));
        curl_easy_cleanup(static_cast<CURL*>(_easy));
    }
    if (_multi) {
        curl_multi_cleanup(static_cast<CURLM*>(_multi));
        curl_global_cleanup();
    }
}

void CurlProbe::Start() {
    if (!_multi || _easy) return;
    CURL* easy = curl_easy_init();
    if (!easy) return;
    curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
    if (curl_multi_add_handle(static_cast<CURLM*>(_multi), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return;
    }
    // Set only once the handle is attached, so `Finish` and the destructor can detach it
    // unconditionally.
    _easy = easy;
}

void CurlProbe::Poll() {
    if (!_easy) return;
    auto* multi = static_cast<CURLM*>(_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        long status = 0;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
        // A finished transfer is not enough: 204 counts as reached, 404 does not.
        const bool reached = message->data.result == CURLE_OK && status > 0 && status < 400;
        if (!reached) Log::Info("Connectivity probe: {}", curl_easy_strerror(message->data.result));
        // Comes last because removing the handle invalidates `message`.
        Finish(reached);
        return;
    }
}

void CurlProbe::Finish(bool reached) {
    curl_multi_remove_handle(static_cast<CURLM*>(_multi), static_cast<CURL*>(_easy));
    curl_easy_cleanup(static_cast<CURL*>(_easy));
    _easy = nullptr;
    _lastAnswer = reached;
}
