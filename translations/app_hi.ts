<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>ErrorView</name>
    <message>
        <source>No connection</source>
        <translation>इंटरनेट नहीं है</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>फिर कोशिश करें</translation>
    </message>
    <message>
        <source>Open downloads</source>
        <translation>डाउनलोड खोलें</translation>
    </message>
</context>
<context>
    <name>qv::Kit</name>
    <message>
        <source>Your sign-in has ended. Please sign in again.</source>
        <comment>error text</comment>
        <translation>आपका साइन-इन ख़त्म हो गया। फिर से साइन इन करें।</translation>
    </message>
    <message>
        <source>No connection. Check your internet and try again.</source>
        <comment>error text</comment>
        <translation>इंटरनेट नहीं है। कनेक्शन देखकर फिर कोशिश करें।</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <comment>error text</comment>
        <translation>कुछ गड़बड़ हुई।</translation>
    </message>
    <message>
        <source>just now</source>
        <comment>relative time</comment>
        <translation>अभी</translation>
    </message>
    <message>
        <source>%1 min ago</source>
        <comment>relative time, minutes</comment>
        <translation>%1 मिनट पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, two hours or more</comment>
        <translation>%1 घंटे पहले</translation>
    </message>
    <message>
        <source>%1 h ago</source>
        <comment>relative time, exactly one hour</comment>
        <translation>%1 घंटा पहले</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <comment>relative time, exactly one day</comment>
        <translation>1 दिन पहले</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <comment>relative time, two to six days</comment>
        <translation>%1 दिन पहले</translation>
    </message>
</context>
</TS>
