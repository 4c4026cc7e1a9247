#pragma once

// Administrator rights for one repair: obtained once by authorize(), never given back within the
// object's life.

class AdminAuthorizationBase
{
public:
    virtual ~AdminAuthorizationBase() = default;

    virtual bool authorize() = 0;
    bool isAuthorized() const { return m_authorized; }
    void setAuthorized() { m_authorized = true; }

private:
    bool m_authorized = false;
};
