/*
 * Builds a throwaway self-signed certificate in memory: the constructor makes a key, fills in the
 * certificate and signs it, Pem copies out its public text, and the destructor frees both.
 */
#include "server/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace nivalune {
namespace {

constexpr long kSecondsPerDay = 24 * 60 * 60;

}  // namespace

Certificate::Certificate()
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256")), certificate_(X509_new()) {
  X509_set_version(certificate_, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
  // Backdated by a day, so a client whose clock runs somewhat behind still accepts it.
  X509_gmtime_adj(X509_getm_notBefore(certificate_), -kSecondsPerDay);
  X509_gmtime_adj(X509_getm_notAfter(certificate_), 30 * kSecondsPerDay);
  X509_set_pubkey(certificate_, key_);

  const unsigned char commonName[] = "Nivalune stand-in server";
  X509_NAME* name = X509_get_subject_name(certificate_);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
  X509_set_issuer_name(certificate_, name);

  X509_EXTENSION* address =
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  // This copies the extension, so the original is still ours to free.
  X509_add_ext(certificate_, address, -1);
  X509_EXTENSION_free(address);
  // Last, since the signature covers all the fields above.
  X509_sign(certificate_, key_, EVP_sha256());
}

Certificate::~Certificate() {
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

std::string Certificate::Pem() const {
  BIO* memory = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(memory, certificate_);
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(memory, &bytes);
  // The bytes belong to the BIO, so they are copied before it is freed.
  std::string pem(bytes, size);
  BIO_free(memory);
  return pem;
}

}  // namespace nivalune
